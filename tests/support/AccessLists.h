#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <sys/xattr.h>

#include <initializer_list>
#include <tuple>

/// Whom an entry of an access list gives rights: the owner, a named user, the group, at most (the
/// mask), and others.
enum GrantTag : quint16 { Owner = 0x01, User = 0x02, Group = 0x04, Mask = 0x10, Others = 0x20 };

/// The id of an entry that names no user or group.
constexpr quint32 Nobody = quint32(-1);

/// An access list as the system stores it, from its entries: whom, which rights (4 read, 2 write,
/// 1 run), and the id of the user named.
inline QByteArray accessList(std::initializer_list<std::tuple<GrantTag, quint16, quint32>> entries)
{
    QByteArray list(4, '\0');
    qToLittleEndian(quint32(2), list.data()); // the format's version
    for (const auto &[tag, rights, id] : entries) {
        QByteArray entry(8, '\0');
        qToLittleEndian(quint16(tag), entry.data());
        qToLittleEndian(rights, entry.data() + 2);
        qToLittleEndian(id, entry.data() + 4);
        list += entry;
    }
    return list;
}

/// Lets the folder give `user` every right to the files made in it from now on; false where its
/// file system has no access lists.
inline bool letFolderGiveNewFilesTo(const QString &folder, quint32 user)
{
    const QByteArray list = accessList({{Owner, 7, Nobody},
                                        {User, 7, user},
                                        {Group, 7, Nobody},
                                        {Mask, 7, Nobody},
                                        {Others, 0, Nobody}});
    return setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default",
                    list.constData(), std::size_t(list.size()), 0)
           == 0;
}
