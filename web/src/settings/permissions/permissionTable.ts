/** The action columns of the permissions table: every action any resource names, sorted. */
export function permissionActions(roles: Record<string, Record<string, boolean>>): string[] {
  return [...new Set(Object.values(roles).flatMap((actions) => Object.keys(actions)))].sort((a, b) =>
    a < b ? -1 : a > b ? 1 : 0,
  );
}

/** A resource's name without its first `ROLE_`. */
export const resourceName = (resource: string): string => resource.replace("ROLE_", "");
