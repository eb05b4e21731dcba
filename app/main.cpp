/*
 * Hands the process arguments to the runner and returns its exit code.
 */
#include "app/runner/QuilloraRunner.h"

int main(int argc, char** argv) { return TB::QL::QuilloraRunner::Main(argc, argv); }
