#pragma once

#include "model/resources.h"
#include "platform/node.h"

namespace quarnel {

class Shell;

/// The four resources in the lower right corner. It follows `Shell::refresh_resource`.
class Resource_board : public Node {
public:
    explicit Resource_board(Shell& shell);

private:
    void add_counter(Shell& shell, Resource resource, Point position);
};

} // namespace quarnel
