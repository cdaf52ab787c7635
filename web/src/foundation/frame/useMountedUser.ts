import { useEffect, useState } from "react";
import type { CurrentUser } from "../session/currentUserSchema";
import { fetchMe } from "../session/currentUser";

export type MountedUser = { ready: boolean; user: CurrentUser | null };

/** The signed-in user, read once when the component mounts (the session keeps it cached). */
export function useMountedUser(): MountedUser {
  const [state, setState] = useState<MountedUser>({ ready: false, user: null });
  useEffect(() => {
    let active = true;
    fetchMe()
      .then((user) => active && setState({ ready: true, user }))
      .catch(() => active && setState({ ready: true, user: null }));
    return () => {
      active = false;
    };
  }, []);
  return state;
}
