// Where the window's boxes (its questions, its notices, the About box and the
// list of keys) open: centred on the window, and no wider than the screen
// leaves room for there. A box wider than that wraps its text to fit; only
// where the window stands too near a screen's edge for that does the box
// move in from the edge, whole on the screen.
#pragma once

#include <QShowEvent>
#include <QWidget>

void PlaceOverWindow(QWidget* box, const QWidget* window);

// A box of the kind that places itself so once it knows its size, as it is
// first shown.
template <class Box> class PlacedBox : public Box {
  public:
    using Box::Box;

  protected:
    void showEvent(QShowEvent* event) override {
        Box::showEvent(event);
        PlaceOverWindow(this, this->parentWidget());
    }
};
