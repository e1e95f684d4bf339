# Run by cpack after it has installed into its staging folder: every folder
# of the package is opened to every user. Under a umask such as 077 the ones
# cpack makes itself (./usr/) would be private.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
set(dirs)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    list(APPEND dirs "${entry}")
  endif()
endforeach()
if(dirs)
  file(CHMOD ${dirs} DIRECTORY_PERMISSIONS
       OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
