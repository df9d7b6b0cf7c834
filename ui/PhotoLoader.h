// SPDX-License-Identifier: GPL-3.0-or-later
// Photos decoded and read off the window's thread, so the window stays responsive while a
// large photo is decoded or the reader works. The reader is loaded from its module in
// dll/ on the first photo. When a new photo is asked for before the last one is done, only
// the newest result is delivered.
#pragma once

#include "PhotoFile.h"
#include "PhotoReader.h"

#include <QObject>
#include <QString>

#include <functional>

class QThread;

class PhotoLoader : public QObject {
    Q_OBJECT

public:
    struct Result {
        QString name; // the file's name, for what the window says
        photo::DecodedPhoto decoded;
        photo::Reading reading; // when decoded
        QString readerError;    // the reader could not be loaded
    };

    // Where readings come from; tests set their own. Empty: the reader module.
    using ReadFunction = std::function<photo::Reading(const photo::Image&)>;
    static void setReadFunction(ReadFunction read);

    explicit PhotoLoader(QObject* parent = nullptr);
    ~PhotoLoader() override;

    void readFile(const QString& path);
    void readImage(const QImage& image, const QString& name);

    bool busy() const { return running_ > 0; }

signals:
    void finished(const PhotoLoader::Result& result);

private:
    void start(std::function<Result()> work);

    int generation_ = 0;
    int running_ = 0;
    QList<QThread*> threads_;
};
Q_DECLARE_METATYPE(PhotoLoader::Result)
