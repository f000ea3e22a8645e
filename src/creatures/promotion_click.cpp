#include "creatures/promotion_click.h"
