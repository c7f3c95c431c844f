// The headers that once were one: kept only while the memo's files include
// it by this name. Include the one you need instead.
#pragma once

#include "vcl/detail/AccessibleFactory.h"
#include "vcl/detail/FontsAndColours.h"
#include "vcl/detail/PropertyValues.h"
