// The least form of the text refit the overlay asks of the view's text
// editing, until the view's editing operations define it: it changes nothing.

#include "view/CQuorvantelixView.h"

bool CQuorvantelixView::RotateTextElement(double, CQuorvantelixDraw&, bool) {
    return false;
}
