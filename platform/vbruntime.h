#pragma once
// The classic runtime helpers in one include: conversions and checked
// arithmetic, Format, the string functions, dates and the user's regional
// settings. All in namespace vb; errors are vb::Error.
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"
