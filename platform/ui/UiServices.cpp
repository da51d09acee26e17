#include "platform/ui/UiServices.h"

#include "platform/ui/QtUiServices.h"

namespace kestrane::ui {

namespace {
UiServices* replacement = nullptr;
} // namespace

UiServices& services() {
    if (replacement)
        return *replacement;
    // Made on first use, once the application object exists, so its key watch
    // can be installed on it.
    static QtUiServices real;
    return real;
}

void setServices(UiServices* r) {
    replacement = r;
}

} // namespace kestrane::ui
