#pragma once

#include "engine/ui/Listeners.hpp"
#include "engine/ui/ScrollView.hpp"

namespace engine {

class Button;

// A horizontal list of pages (the active children of the content) that comes to rest on one of
// them: after a drag it glides to the nearest page (a flick carries it on to the next one), and
// the arrows step a page at a time. It lays its pages out itself, page i centred pageWidth*i
// from the first, so that every page can stand in the middle of the viewport; the content
// must be a direct child of the viewport.
class Carousel : public ScrollView {
  public:
    Carousel();

    Button* nextButton = nullptr;
    Button* previousButton = nullptr;
    // Hides the previous arrow on the first page and the next arrow on the last.
    bool hideArrowsAtEnds = true;
    // Distance between page centres in content units; 0 uses the viewport's width.
    float pageWidth = 0.0F;
    // How quickly it closes on the page it goes to, per second.
    float snapSpeed = 10.0F;
    // The new page, whenever the page the carousel shows or heads for changes.
    Listeners<int> onPageChanged;

    // The page the carousel is heading for, or the nearest page while it is dragged.
    int page() const;
    int pageCount() const;
    // The horizontal normalized position at which the carousel rests on a page.
    float PagePosition(int page) const;
    // Goes to a page (clamped to the pages there are), gliding or at once.
    void GoToPage(int page, bool animate = true);
    void NextPage();
    void PreviousPage();
    bool isSnapping() const { return snapping_; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    float PageStep() const;
    int NearestPage(float x) const;
    void Layout();
    void ShowArrows();
    void ReportPage();

    int target_ = 0;
    int reportedPage_ = 0;
    bool snapping_ = false;
    bool arrowsBound_ = false;
};

}  // namespace engine
