// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Texts that both animation windows show, one constant for the two. The explanation is
// stored by each window's Load in its own window variables, as its other variables are.
namespace shared_texts {
inline const QString kPumpCaption = QStringLiteral(" Длина волны накачки = 560 нм");
inline const QString kEmissionCaption = QStringLiteral(" Длина волны излучения = 694,3 нм");
inline const QString kTitle = QStringLiteral("Оптические процессы в рубиновом лазере");
inline const QString kStop = QStringLiteral("Стоп");
inline const QString kStart = QStringLiteral("Пуск");
inline const QString kLaser = QStringLiteral("Лазер");
inline const QString kExit = QStringLiteral("Выход");

// The four sentences of the explanation, in order. Each "Е" of the first one is Cyrillic,
// each "n1" … "n3" Latin.
QStringList explanationSentences();
} // namespace shared_texts
