// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

/// Small helpers the main window's blocks share for their look.
namespace ui {

/// Arial at a point size; bold and italic as asked.
QFont arial(int point_size, bool bold = false, bool italic = false);

/// A label with the given font and, when not empty, a text colour (a name or "#rrggbb").
QLabel* label(const QString& text, const QFont& font, const QString& color = {});

/// A push button that screen readers and automation find by its text.
QPushButton* button(const QString& text);

/// Gives a button made by button() a new text and its accessible name with it, so that
/// screen readers and automation keep finding it by what it shows: a button retranslated,
/// or one whose text follows a state.
void set_text(QAbstractButton* button, const QString& text);
/// The same for a label made by label().
void set_text(QLabel* label, const QString& text);

/// A row of buttons, left to right with 5 px between them, at the end of `layout`; each
/// calls its action when clicked. `context` ends the connections when it is destroyed.
/// Returns the buttons in the order given.
std::vector<QPushButton*> button_row(
    QBoxLayout* layout, QObject* context,
    std::initializer_list<std::pair<QString, std::function<void()>>> buttons);

/// A horizontal separator line.
QWidget* separator();

/// A single-selection list box with a vertical scroll bar always on its right edge,
/// `rows` rows high.
QListWidget* list_box(int rows, const QString& accessible_name);

}  // namespace ui
