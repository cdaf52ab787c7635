import { useCallback } from "react";
import { useMountedUser } from "./useMountedUser";

const noPermissions: readonly string[] = [];

/** The signed-in user's permissions ("AREA.ACTION") and whether the user is in the demo company. */
export function usePermissions() {
  const { ready, user } = useMountedUser();
  const permissions = user?.permissions ?? noPermissions;
  const can = useCallback(
    (permission: string) => ready && permissions.includes(permission),
    [ready, permissions],
  );
  return { ready, permissions, can, inDemo: user?.demoCompany?.active === true };
}
