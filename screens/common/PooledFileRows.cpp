// The pooled rows of the long name lists.
#include "screens/common/PooledFileRows.h"

#include <algorithm>
#include <cstdio>

#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "screens/common/ListRows.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ScreenParts.h"

// Shows a long list of names through a few row views that are moved and relabelled instead of made
// anew. Build sizes the content for the whole list, picks the first entry to show, makes rows only
// while the pool is too small, and drops the surplus. Three vectors share one index: the row view,
// its label and the entry it shows. With a pool of 20, 1000 entries, lead 2 and row 50 first in
// sight, the pool shows entries 48 to 67. Without a list the rows are forgotten, not destroyed.
void PooledFileRows::Build(GUIMultiView* list, int count, int firstVisible,
                           const std::function<std::string(int)>& name)
{
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (content == nullptr) {
        Clear();
        return;
    }
    m_iCount = std::max(count, 0);
    list->SetContentSize(list->GetWidth(), static_cast<float>(m_iCount) * m_Look.height);
    const int rows = std::min(m_Look.poolSize, m_iCount);
    const int first = ListFirstBuilt(firstVisible, rows, m_iCount, m_Look.lead);
    const FileRowLook look{m_Look.layer, m_Look.width, m_Look.height, m_Look.idFormat, m_Look.textColour};
    for (int i = 0; i < rows; ++i) {
        const int entry = first + i;
        const std::string label = name(entry);
        if (i >= InUse()) {
            GUIText* text = nullptr;
            GUIView* row = AddFileRow(look, content, entry, label.c_str(), &text);
            if (text != nullptr && m_Look.textId != nullptr)
                text->SetID(m_Look.textId);
            // A row or label that could not be made is stored as null, which keeps the three
            // vectors the same length; users of them test for null.
            m_Rows.push_back(row);
            m_Texts.push_back(text);
            m_Entries.push_back(entry);
        }
        GUIView* row = m_Rows[static_cast<size_t>(i)];
        if (row != nullptr) {
            // A row hangs by its centre, hence the half height: entry 3 at height 20 stands at -10
            // - 60 = -70.
            row->SetPositionXY(0.0f, -m_Look.height / 2.0f - m_Look.height * static_cast<float>(entry));
            char id[48];
            std::snprintf(id, sizeof id, m_Look.idFormat, m_Look.idByEntry ? entry : i);
            row->SetID(id);
        }
        if (GUIText* text = m_Texts[static_cast<size_t>(i)])
            text->SetText(label.c_str());
        m_Entries[static_cast<size_t>(i)] = entry;
    }
    // Pooled rows beyond those in use leave the pool.
    while (InUse() > rows) {
        // Surplus rows go from the back, so the remaining ones keep their pool index.
        DestroyScreenObject(m_Rows.back());
        m_Rows.pop_back();
        m_Texts.pop_back();
        m_Entries.pop_back();
    }
    // A reused row may still wear the selected shade of the entry it showed before. The selection
    // is therefore cleared on every build, and the caller marks it again, finding the row with
    // RowShowing.
    Highlight(-1);
}

void PooledFileRows::Clear()
{
    m_Rows.clear();
    m_Texts.clear();
    m_Entries.clear();
    m_iCount = 0;
}

void PooledFileRows::Destroy()
{
    for (GUIView*& row : m_Rows)
        DestroyScreenObject(row);
    Clear();
}

GUIView* PooledFileRows::Row(int row) const
{
    return row >= 0 && row < InUse() ? m_Rows[static_cast<size_t>(row)] : nullptr;
}

GUIText* PooledFileRows::Text(int row) const
{
    return row >= 0 && row < InUse() ? m_Texts[static_cast<size_t>(row)] : nullptr;
}

int PooledFileRows::RowOf(const GUIObject* object) const
{
    // The null test keeps a null object from matching the slot of a row that could not be made.
    for (int i = 0; i < InUse(); ++i)
        if (object != nullptr && object == m_Rows[static_cast<size_t>(i)])
            return i;
    return -1;
}

int PooledFileRows::EntryOf(int row) const
{
    return row >= 0 && row < InUse() ? m_Entries[static_cast<size_t>(row)] : -1;
}

int PooledFileRows::RowShowing(int entry) const
{
    for (int i = 0; i < InUse(); ++i)
        if (entry >= 0 && m_Entries[static_cast<size_t>(i)] == entry)
            return i;
    return -1;
}

void PooledFileRows::Highlight(int row)
{
    HighlightFileRows(m_Rows.data(), m_Texts.data(), InUse(), row, m_Look.textColour, m_Look.selectedTextColour);
}
