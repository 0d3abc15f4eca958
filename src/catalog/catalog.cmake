takeoff_library(catalog DEPS util platform palette)
