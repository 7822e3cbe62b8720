// SPDX-License-Identifier: GPL-3.0-or-later
// Title and artist from a track's media tags, read with TagLib (1.13 on Debian 12): ID3v2
// and ID3v1 in MP3, MP4 atoms in M4A, MP4, M4V and MOV, Vorbis comments in Ogg Vorbis and
// FLAC, ID3v2 and RIFF INFO in WAV. TagLib 1.13 reads no Matroska (MKV, WebM) and no AVI:
// those tracks have no tags here and are read from their names.
#include <zip.h>

#include <taglib/flacfile.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tiostream.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "library/text.h"
#include "library/track_files.h"
#include "library/track_names.h"

namespace {

/// An archive's audio member larger than this is not read for its tags (a song's MP3 is a
/// few megabytes; the whole member is read because ID3v1 and some MP4 atoms lie at its end).
constexpr std::uint64_t MAX_TAGGED_MEMBER_BYTES = std::uint64_t{256} << 20;

std::string trimmed(const TagLib::String& text) {
    std::string bytes = text.to8Bit(true);  // UTF-8
    const auto first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = bytes.find_last_not_of(" \t\r\n");
    return bytes.substr(first, last - first + 1);
}

TrackNames names_of(const TagLib::File& file) {
    TrackNames names;
    if (!file.isValid()) return names;
    const TagLib::Tag* tag = file.tag();
    if (!tag) return names;
    names.artist = trimmed(tag->artist());
    names.title = trimmed(tag->title());
    return names;
}

/// Reads the tags of a file or stream whose name ends in `name`'s suffix: `Source` is a
/// file name or a TagLib stream. Audio properties are not read: only the tags are wanted.
template <typename Source>
TrackNames tags_by_suffix(std::string_view name, Source source) {
    if (ends_with_ignoring_case(name, ".mp3")) {
        return names_of(TagLib::MPEG::File(source, TagLib::ID3v2::FrameFactory::instance(), false));
    }
    if (ends_with_ignoring_case(name, ".ogg"))
        return names_of(TagLib::Ogg::Vorbis::File(source, false));
    if (ends_with_ignoring_case(name, ".flac")) {
        return names_of(TagLib::FLAC::File(source, TagLib::ID3v2::FrameFactory::instance(), false));
    }
    if (ends_with_ignoring_case(name, ".wav"))
        return names_of(TagLib::RIFF::WAV::File(source, false));
    for (std::string_view suffix : {".m4a", ".mp4", ".m4v", ".mov"}) {
        if (ends_with_ignoring_case(name, suffix))
            return names_of(TagLib::MP4::File(source, false));
    }
    return {};  // MKV, WebM, AVI: not read by TagLib 1.13
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
    void operator()(zip_file_t* member) const { zip_fclose(member); }
};

TrackNames archive_tags(const std::string& path) {
    int error = 0;
    const std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) return {};
    const TrackMembers members = find_track_members(archive.get());
    if (!members.audio) return {};
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), *members.audio, 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_NAME) ||
        stat.size > MAX_TAGGED_MEMBER_BYTES) {
        return {};
    }
    const std::string_view name = stat.name;
    const std::unique_ptr<zip_file_t, MemberCloser> member(
        zip_fopen_index(archive.get(), *members.audio, 0));
    if (!member) return {};
    TagLib::ByteVector bytes(static_cast<unsigned int>(stat.size), '\0');
    zip_uint64_t done = 0;
    while (done < stat.size) {
        const zip_int64_t n = zip_fread(member.get(), bytes.data() + done, stat.size - done);
        if (n <= 0) return {};  // a damaged member: no tags rather than half of them
        done += static_cast<zip_uint64_t>(n);
    }
    TagLib::ByteVectorStream stream(bytes);
    return tags_by_suffix(name, &stream);
}

}  // namespace

TrackNames read_media_tags(const std::string& full_path) {
    try {
        switch (track_kind(full_path)) {
            case TrackKind::video:
                return tags_by_suffix(full_path, full_path.c_str());
            case TrackKind::graphics: {
                const auto audio = audio_beside(full_path);
                if (!audio) return {};
                const std::string audio_path = audio->string();
                return tags_by_suffix(audio_path, audio_path.c_str());
            }
            case TrackKind::archive:
                return archive_tags(full_path);
            case TrackKind::none:
                break;
        }
    } catch (const std::exception&) {
        // Out of memory, or a file system error while looking beside a CD+G file: no tags.
    }
    return {};
}
