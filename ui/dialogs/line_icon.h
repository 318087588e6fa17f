// The toolbar pictures of the program's windows, drawn as simple line pictures so that they look
// alike on every desktop theme: drawn on a 32-unit square with a dark 1.5-unit pen and scaled to
// 16, 24 and 32 pixels, so they stay sharp at any toolbar size.
#pragma once

#include <QIcon>
#include <functional>

class QPainter;

QIcon LineIcon(const std::function<void(QPainter&)>& draw);
