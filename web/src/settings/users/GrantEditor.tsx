import type { CompanyUserFormOptions } from "../api/companyUserFormOptions";
import type { PermissionGrant } from "../permissions/permissionGrant";
import { PermissionMatrix } from "../permissions/PermissionMatrix";
import { PermissionPresetPicker } from "../permissions/PermissionPresetPicker";

export type GrantEditorProps = {
  options: CompanyUserFormOptions;
  value: PermissionGrant;
  onChange: (grant: PermissionGrant) => void;
};

/** The preset picker above the permission matrix of the service's template. */
export function GrantEditor({ options, value, onChange }: GrantEditorProps) {
  return (
    <>
      <PermissionPresetPicker
        presets={options.presets}
        template={options.permissionMatrix}
        onApply={onChange}
      />
      <PermissionMatrix template={options.permissionMatrix} value={value} onChange={onChange} />
    </>
  );
}
