/*
 * Checks the picture table: each value from 1 up to FacePictureCount - 1 needs a key that maps
 * back to it, a 32 by 32 image with at least one visible pixel, and a key and drawing shared with
 * no other picture. Further tests pin the end values of the music and booth mappings.
 */
#include "seatfaces/face_pictures.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Returns at the first pixel whose alpha is nonzero; an image that is fully transparent returns
// false.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

TEST(FacePictures, EveryPictureHasAKeyAndArtworkOfItsOwn)
{
    QSet<QString> keys;
    QSet<QByteArray> drawings;
    // Starts at 1, so this loop does not check value 0.
    for (int n = 1; n < FacePictureCount; ++n) {
        const auto picture = FacePicture(n);
        const QString key = facePictureKey(picture);
        ASSERT_FALSE(key.isEmpty()) << n;
        EXPECT_EQ(facePictureOfKey(key), picture) << key.toStdString();
        keys.insert(key);

        const QImage image = facePictureImage(picture, 32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_TRUE(hasInk(image)) << key.toStdString();
        // The raw bytes go into a set, so two pictures with identical artwork count once and fail
        // the size check after the loop.
        drawings.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(keys.size(), FacePictureCount - 1);
    EXPECT_EQ(drawings.size(), FacePictureCount - 1);
    EXPECT_EQ(facePictureOfKey(u"NoSuchPicture"), FacePicture::None);
    EXPECT_TRUE(facePictureImage(FacePicture::None).isNull());
}

TEST(FacePictures, MusicValuesOneToTwelveNameTheAudioSources)
{
    EXPECT_EQ(musicPicture(1), FacePicture::MusicTeacher);
    EXPECT_EQ(musicPicture(12), FacePicture::MusicMicrophone);
    EXPECT_EQ(musicPicture(0), FacePicture::None);
    EXPECT_EQ(musicPicture(13), FacePicture::None);
}

TEST(FacePictures, BoothValuesOneToTwelveNameTheBadges)
{
    EXPECT_EQ(boothBadgePicture(1), FacePicture::Badge0);
    EXPECT_EQ(boothBadgePicture(10), FacePicture::Badge9);
    EXPECT_EQ(boothBadgePicture(11), FacePicture::BadgeA);
    EXPECT_EQ(boothBadgePicture(12), FacePicture::BadgeB);
    EXPECT_EQ(boothBadgePicture(0), FacePicture::None);
    EXPECT_EQ(boothBadgePicture(13), FacePicture::None);
    EXPECT_EQ(boothBadgePicture(-1), FacePicture::None);
}
