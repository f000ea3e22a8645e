#include "menus/shop.h"
