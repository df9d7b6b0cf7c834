// SPDX-License-Identifier: GPL-3.0-or-later
// The networks built into the reader: cmake/Embed.cmake turns each photo/model/*.onnx into
// an array of bytes in the library, read here by OpenCV's neural network module.
#pragma once

#include <opencv2/dnn.hpp>

#include <cstddef>

namespace photo::detail {

// The network held in size bytes; empty where they cannot be read, and the caller then
// goes without it.
inline cv::dnn::Net builtInNetwork(const unsigned char* bytes, std::size_t size)
{
    try {
        return cv::dnn::readNetFromONNX(reinterpret_cast<const char*>(bytes), size);
    } catch (const cv::Exception&) {
        return {};
    }
}

} // namespace photo::detail
