#pragma once

namespace TB::QL {

// The result of one photo recognition. The run-time data keeps the last one without looking
// inside; its contents come with the photo recognition screen.
struct OCRResultData {};

}  // namespace TB::QL
