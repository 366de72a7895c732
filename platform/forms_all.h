#pragma once
// Everything a window's code uses of the forms model, in one include.
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/menu.h"
#include "platform/timers.h"
