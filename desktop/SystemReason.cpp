// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemReason.h"

#include <cerrno>

namespace quarelon {

namespace {

struct Reason {
    int code;
    const char* words; // UTF-8
};

// The system's words depend on the locale the program runs in; these do not.
constexpr Reason Reasons[] = {
    {EACCES, "доступ запрещён"},
    {EPERM, "операция не разрешена"},
    {EROFS, "файловая система доступна только для чтения"},
    {ENOSPC, "на диске не осталось места"},
    {EDQUOT, "превышена дисковая квота"},
    {EFBIG, "файл слишком велик"},
    {ENOENT, "нет такого файла или папки"},
    {ENOTDIR, "часть пути не является папкой"},
    {EISDIR, "это папка"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {EEXIST, "файл уже существует"},
    {ELOOP, "слишком много символических ссылок"},
    {EBUSY, "устройство или ресурс заняты"},
    {EIO, "ошибка ввода-вывода"},
};

// "Permission denied." as a part of a sentence: a small first letter, no full stop.
QString asPhrase(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

} // namespace

QString systemReason(int errorCode)
{
    for (const Reason& r : Reasons) {
        if (r.code == errorCode)
            return QString::fromUtf8(r.words);
    }
    return asPhrase(qt_error_string(errorCode));
}

QString systemReason(const QString& errorText)
{
    for (const Reason& r : Reasons) {
        if (errorText.contains(qt_error_string(r.code), Qt::CaseInsensitive))
            return QString::fromUtf8(r.words);
    }
    return errorText.trimmed().isEmpty() ? systemReason(EIO) : asPhrase(errorText);
}

} // namespace quarelon
