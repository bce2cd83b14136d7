/*
 * Keeps a scroll view resting on whole pages: page i lies at offset i times PageStep, and target_
 * holds the page to rest on. The end of a drag, the arrows and Start go through GoToPage, which
 * jumps there or sets snapping_ and leaves the movement to Update. Update lays the pages out
 * again, lets the base view move, closes part of the gap, then refreshes the arrows and reports a
 * changed page. During a glide page() answers target_, so listeners hear of the new page as the
 * glide starts.
 */
#include "engine/ui/Carousel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

namespace {

// How far ahead a flick is carried when choosing the page to rest on, in seconds of its speed.
constexpr float kFlickLookahead = 0.2F;
// Closer than this to its page, in content units, a glide has arrived.
constexpr float kArrived = 0.5F;

}  // namespace

Carousel::Carousel() {
    horizontal = true;
    vertical = false;
    inertia = false;
}

int Carousel::pageCount() const {
    if (content == nullptr) {
        return 0;
    }
    const auto& pages = content->gameObject().children();
    return static_cast<int>(std::count_if(pages.begin(), pages.end(),
                                          [](const auto& page) { return page->activeSelf(); }));
}

float Carousel::PagePosition(int wanted) const {
    const float limit = range().x;
    // With no pages the inner max keeps the upper bound at 0, since std::clamp needs bounds in
    // order.
    const int clamped = std::clamp(wanted, 0, std::max(0, pageCount() - 1));
    // With a step of 400 and a range of 800, page 1 rests at 0.5.
    return limit > 0.0F ? std::clamp(static_cast<float>(clamped) * PageStep() / limit, 0.0F, 1.0F)
                        : 0.0F;
}

float Carousel::PageStep() const {
    if (pageWidth > 0.0F) {
        return pageWidth;
    }
    const float scale = contentScale().x;
    return scale > 0.0F ? viewRect().width / scale : 0.0F;
}

int Carousel::NearestPage(float x) const {
    const float step = PageStep();
    const int last = std::max(0, pageCount() - 1);
    // Rounds to the closest page: with a step of 400, an offset of 590 gives page 1 and 610 gives
    // page 2.
    return step > 0.0F ? std::clamp(static_cast<int>(std::lround(x / step)), 0, last) : 0;
}

int Carousel::page() const {
    return snapping_ ? target_ : NearestPage(offset().x);
}

void Carousel::Layout() {
    const float scale = contentScale().x;
    if (content == nullptr || scale <= 0.0F) {
        return;
    }
    const float view = viewRect().width / scale;
    const float step = PageStep();
    int index = 0;
    for (const auto& page : content->gameObject().children()) {
        auto* rect = page->GetComponent<UiRect>();
        if (!page->activeSelf() || rect == nullptr) {
            continue;
        }
        rect->anchorMin = rect->anchorMax = {0.0F, 0.5F};
        rect->pivot = {0.5F, 0.5F};
        // Inactive pages take no slot. With a view of 400 and a step of 300, three pages are
        // centred at 200, 500 and 800, and the content becomes 1000 wide.
        rect->anchoredPosition = {view / 2.0F + static_cast<float>(index) * step, 0.0F};
        ++index;
    }
    // Half a view before the first page's centre and after the last one's.
    content->anchorMin = {0.0F, 0.0F};
    content->anchorMax = {0.0F, 1.0F};
    content->pivot = {0.0F, 0.5F};
    content->sizeDelta = {view + static_cast<float>(std::max(0, index - 1)) * step, 0.0F};
}

void Carousel::Start() {
    if (!arrowsBound_) {
        arrowsBound_ = true;
        if (nextButton != nullptr) {
            nextButton->AddListener([this] { NextPage(); });
        }
        if (previousButton != nullptr) {
            previousButton->AddListener([this] { PreviousPage(); });
        }
    }
    Layout();
    GoToPage(target_, false);
}

void Carousel::GoToPage(int wanted, bool animate) {
    target_ = std::clamp(wanted, 0, std::max(0, pageCount() - 1));
    StopMovement();
    snapping_ = animate;
    if (!animate) {
        SetOffset({static_cast<float>(target_) * PageStep(), 0.0F});
    }
    ShowArrows();
    ReportPage();
}

void Carousel::NextPage() {
    GoToPage(page() + 1);
}

void Carousel::PreviousPage() {
    GoToPage(page() - 1);
}

void Carousel::OnBeginDrag(const PointerEvent& event) {
    snapping_ = false;
    ScrollView::OnBeginDrag(event);
}

void Carousel::OnEndDrag(const PointerEvent& event) {
    // The speed of the finger is read before the view lets go of it.
    const float carried = offset().x + velocity().x * kFlickLookahead;
    ScrollView::OnEndDrag(event);
    // With a step of 400, a release at offset 100 moving at 1000 per second is carried to 300, so
    // page 1 is chosen although page 0 is nearer.
    GoToPage(NearestPage(carried));
}

void Carousel::Update() {
    Layout();
    ScrollView::Update();
    if (snapping_ && !isDragging()) {
        const float goal = static_cast<float>(target_) * PageStep();
        const float x = offset().x;
        const float dt = Time::unscaledDeltaTime();
        // Covers a share of the remaining gap that depends on elapsed time, not on the frame
        // count: at a snapSpeed of 10, 0.1 seconds closes about 63 percent of it.
        float next = x + (goal - x) * (1.0F - std::exp(-snapSpeed * dt));
        if (std::fabs(goal - next) < kArrived) {
            next = goal;
            snapping_ = false;
        }
        SetOffset({next, 0.0F});
    }
    ShowArrows();
    ReportPage();
}

void Carousel::ShowArrows() {
    if (!hideArrowsAtEnds) {
        return;
    }
    const int current = page();
    if (previousButton != nullptr) {
        previousButton->gameObject().SetActive(current > 0);
    }
    if (nextButton != nullptr) {
        nextButton->gameObject().SetActive(current < pageCount() - 1);
    }
}

void Carousel::ReportPage() {
    const int current = page();
    if (current != reportedPage_) {
        // Stored before the listeners run, so one that calls GoToPage is compared with the page
        // being reported now.
        reportedPage_ = current;
        onPageChanged.Invoke(current);
    }
}

}  // namespace engine
