import { Fragment } from "react";
import { useTranslation } from "react-i18next";
import { SelectAllBox } from "../../foundation/ui/SelectAllBox";
import {
  groupState,
  isGranted,
  matrixColumns,
  matrixGroups,
  setGroup,
  setPermission,
  type GroupState,
  type PermissionGrant,
  type PermissionTemplateRow,
} from "./permissionGrant";

export type PermissionMatrixProps = {
  template: readonly PermissionTemplateRow[];
  value: PermissionGrant;
  onChange: (grant: PermissionGrant) => void;
};

type GroupBoxProps = { state: GroupState; label: string; onToggle: (value: boolean) => void };

function GroupBox({ state, label, onToggle }: GroupBoxProps) {
  return (
    <SelectAllBox
      className="me-2"
      label={label}
      checked={state === "all"}
      mixed={state === "some"}
      onChange={onToggle}
    />
  );
}

/** Which permissions each module grants, by group, with a box per group for all of it at once. */
export function PermissionMatrix({ template, value, onChange }: PermissionMatrixProps) {
  const { t } = useTranslation();
  const columns = matrixColumns(template);
  return (
    <div className="table-responsive">
      <table className="table table-sm table-bordered align-middle mb-0 permission-matrix">
        <thead>
          <tr>
            <th scope="col">{t("label.module", { defaultValue: "Module" })}</th>
            {columns.map((name) => (
              <th key={name} scope="col" className="text-center">
                {name}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {matrixGroups(template).map((group) => {
            const state = groupState(group, value);
            return (
              <Fragment key={group.name}>
                <tr className="table-light">
                  <th scope="rowgroup">
                    <GroupBox
                      state={state}
                      label={group.name}
                      onToggle={(granted) => onChange(setGroup(value, group, granted))}
                    />
                    {group.name}
                  </th>
                  <td colSpan={Math.max(columns.length, 1)} className="text-muted small">
                    {state === "some" ? t("label.partly_granted", { defaultValue: "Partly granted" }) : ""}
                  </td>
                </tr>
                {group.rows.map((row) => (
                  <tr key={row.module}>
                    <td className="ps-4">{row.label}</td>
                    {columns.map((name) => (
                      <td key={name} className="text-center">
                        {row.permissions.includes(name) && (
                          <input
                            type="checkbox"
                            className="form-check-input"
                            aria-label={`${row.label} ${name}`}
                            checked={isGranted(value, row.module, name)}
                            onChange={(event) =>
                              onChange(setPermission(value, row.module, name, event.target.checked))
                            }
                          />
                        )}
                      </td>
                    ))}
                  </tr>
                ))}
              </Fragment>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
