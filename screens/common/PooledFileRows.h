// A list of names that may run to thousands, shown through a small pool of
// row views: the content is sized for every entry, and the pooled rows are
// moved and relabelled to stand around the visible part (from a row or two
// above it) whenever the list scrolls by a whole row.
#pragma once

#include <functional>
#include <string>
#include <vector>

class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;

struct PooledRowLook {
    int layer;
    float width, height;
    int poolSize;               // the most rows that exist at once
    const char* idFormat;       // "%d" of the pooled row
    const char* textId;         // null: the texts keep no name
    const float* textColour;
    const float* selectedTextColour;
    int lead = 2;               // the rows kept above the first visible one
    bool idByEntry = false;     // the row is named by the entry it shows, not by its place in the pool
};

class PooledFileRows {
public:
    explicit PooledFileRows(const PooledRowLook& look) : m_Look(look) {}
    void SetLayer(int layer) { m_Look.layer = layer; }   // for rows made from now on

    // Sizes the list's content for count entries and labels the pooled rows
    // from the first visible row; entries are named by the function.
    void Build(GUIMultiView* list, int count, int firstVisible, const std::function<std::string(int)>& name);
    void Clear();                           // forgets the rows (destroyed with the list)
    void Destroy();                         // destroys the rows, keeping the list

    int InUse() const { return static_cast<int>(m_Rows.size()); }
    int Count() const { return m_iCount; }
    GUIView* Row(int row) const;
    GUIText* Text(int row) const;
    int RowOf(const GUIObject* object) const;     // the pooled row, or -1
    int EntryOf(int row) const;                   // the entry a pooled row shows, or -1
    int RowShowing(int entry) const;              // the pooled row showing an entry, or -1
    void Highlight(int row);                      // -1: none

private:
    PooledRowLook m_Look;
    std::vector<GUIView*> m_Rows;
    std::vector<GUIText*> m_Texts;
    std::vector<int> m_Entries;
    int m_iCount = 0;
};
