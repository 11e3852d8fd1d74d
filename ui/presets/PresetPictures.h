#pragma once
// The pictures of IP camera presets: small JPEGs in the per-user data folder (not the
// profile), one folder a camera (its device number and address), one file a preset token.
#include <QByteArray>
#include <QString>

struct IpCamera;

class PresetPictures {
public:
    // `root`: the folder the pictures live under; the program's is the per-user data folder.
    explicit PresetPictures(QString root);
    static QString ProgramRoot();

    // The file of the preset's picture; empty when there is none.
    QString PathOf(const IpCamera& camera, const QString& token) const;
    // Keeps a camera's JPEG, made small; empty when done, else why not.
    QString Keep(const IpCamera& camera, const QString& token, const QByteArray& jpeg) const;
    void Forget(const IpCamera& camera, const QString& token) const;

private:
    QString FileOf(const IpCamera& camera, const QString& token) const;
    QString root_;
};
