#pragma once
#include "design/b.h"
#include <QString>
