// A test's one view over the map: the views as they stood are kept, every
// view is taken out of use and view 0 is set to the given record; they are
// put back as they stood when the test's scope ends, an early return too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/base/invalidate.h"

class OneView {
public:
    explicit OneView(const ViewRecord& record) : m_uInUse(g_uViewsInUse)
    {
        std::copy(std::begin(g_aViews), std::end(g_aViews), m_aViews);
        for (int view = 0; view < kViewCount; ++view)
            ViewSetView(view, nullptr);
        ViewsReset();
        ViewSetView(0, &record);
    }
    ~OneView()
    {
        std::copy(std::begin(m_aViews), std::end(m_aViews), g_aViews);
        g_uViewsInUse = m_uInUse;
    }
    OneView(const OneView&) = delete;
    OneView& operator=(const OneView&) = delete;

private:
    ViewState m_aViews[kViewCount];
    uint32_t m_uInUse;
};
