#include "menus/ranking_click.h"
