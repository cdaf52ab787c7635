import { z } from "zod";

/** The permission vocabulary, in the order the matrix shows its columns. */
export const permissionNames = ["VIEW", "CREATE", "MODIFY", "DELETE", "SEND", "PAYMENT", "ACTIVE"] as const;

export const permissionTemplateRowSchema = z.object({
  module: z.string(),
  label: z.string(),
  group: z.string(),
  permissions: z.array(z.string()),
});

/** One module the service offers, with the permissions it knows. */
export type PermissionTemplateRow = z.infer<typeof permissionTemplateRowSchema>;

export const permissionGrantSchema = z.record(z.string(), z.record(z.string(), z.boolean()));

/** Per module, per permission: granted or not. A missing entry counts as not granted. */
export type PermissionGrant = Record<string, Record<string, boolean>>;

export const permissionPresetSchema = z.object({
  key: z.string(),
  label: z.string(),
  description: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  roles: permissionGrantSchema,
});

export type PermissionPreset = z.infer<typeof permissionPresetSchema>;

/** The preset the service marks as the starting grant of an accounting firm. */
export const accountantPresetKey = "accountant";

/** Every permission the template offers, none granted; nothing outside the template. */
export function emptyPermissionGrant(template: readonly PermissionTemplateRow[]): PermissionGrant {
  return Object.fromEntries(
    template.map((row) => [row.module, Object.fromEntries(row.permissions.map((name) => [name, false]))]),
  );
}

/** The template's grant with what `roles` grants; whatever the template does not offer is dropped. */
export function grantFromPreset(
  template: readonly PermissionTemplateRow[],
  roles: PermissionGrant | null | undefined,
): PermissionGrant {
  return Object.fromEntries(
    template.map((row) => [
      row.module,
      Object.fromEntries(row.permissions.map((name) => [name, roles?.[row.module]?.[name] === true])),
    ]),
  );
}

/** An accounting firm's starting grant: the accountant preset fitted to the template, else nothing. */
export function accountantDefaultGrant(
  template: readonly PermissionTemplateRow[],
  presets: readonly PermissionPreset[],
): PermissionGrant {
  const preset = presets.find((candidate) => candidate.key === accountantPresetKey);
  return preset ? grantFromPreset(template, preset.roles) : emptyPermissionGrant(template);
}

export const isGranted = (grant: PermissionGrant, module: string, permission: string): boolean =>
  grant[module]?.[permission] === true;

/** The permission columns: those at least one module offers, in vocabulary order. */
export function matrixColumns(template: readonly PermissionTemplateRow[]): string[] {
  return permissionNames.filter((name) => template.some((row) => row.permissions.includes(name)));
}

export type PermissionGroup = { name: string; rows: PermissionTemplateRow[] };

/** Rows gathered by group: groups in the order of their first row, rows in template order. */
export function matrixGroups(template: readonly PermissionTemplateRow[]): PermissionGroup[] {
  const groups: PermissionGroup[] = [];
  for (const row of template) {
    const group = groups.find((candidate) => candidate.name === row.group);
    if (group) group.rows.push(row);
    else groups.push({ name: row.group, rows: [row] });
  }
  return groups;
}

export type GroupState = "all" | "some" | "none";

/** Counted over every pair the group's modules offer. */
export function groupState(group: PermissionGroup, grant: PermissionGrant): GroupState {
  const pairs = group.rows.flatMap((row) =>
    row.permissions.map((name) => isGranted(grant, row.module, name)),
  );
  const granted = pairs.filter(Boolean).length;
  if (pairs.length > 0 && granted === pairs.length) return "all";
  return granted === 0 ? "none" : "some";
}

/** A new grant with every pair of the group set to `value`. */
export function setGroup(grant: PermissionGrant, group: PermissionGroup, value: boolean): PermissionGrant {
  const next = { ...grant };
  for (const row of group.rows) {
    next[row.module] = {
      ...grant[row.module],
      ...Object.fromEntries(row.permissions.map((name) => [name, value])),
    };
  }
  return next;
}

/** A new grant with one pair set to `value`. */
export function setPermission(
  grant: PermissionGrant,
  module: string,
  permission: string,
  value: boolean,
): PermissionGrant {
  return { ...grant, [module]: { ...grant[module], [permission]: value } };
}
