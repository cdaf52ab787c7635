// Imported by the entry module right after the brand, so the session is kept fresh from the start.
import { installTokenRefreshWatchers } from "./tokenRefreshWatchers";
import { moveEarlierRefreshToken } from "./tokenStorage";

void moveEarlierRefreshToken();
installTokenRefreshWatchers();
