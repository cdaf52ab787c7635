import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import type { CompanyUserFormOptions } from "../api/companyUserFormOptions";
import type { PermissionGrant } from "../permissions/permissionGrant";
import { PermissionMatrix } from "../permissions/PermissionMatrix";
import { PermissionPresetPicker } from "../permissions/PermissionPresetPicker";

export type FirmGrantEditorProps = {
  title: ReactNode;
  options: CompanyUserFormOptions;
  initial: PermissionGrant;
  submitLabel: ReactNode;
  busyLabel: ReactNode;
  busy: boolean;
  note?: ReactNode;
  onSubmit: (grant: PermissionGrant) => void;
  onCancel?: () => void;
};

/** What a firm may do, edited under its row: preset picker, the buttons, a note and the matrix. */
export function FirmGrantEditor({
  title,
  options,
  initial,
  submitLabel,
  busyLabel,
  busy,
  note,
  onSubmit,
  onCancel,
}: FirmGrantEditorProps) {
  const { t } = useTranslation();
  const [grant, setGrant] = useState(initial);
  return (
    <div className="p-2">
      <div className="fw-semibold mb-2">{title}</div>
      <div className="d-flex flex-wrap align-items-center gap-2 mb-2">
        <PermissionPresetPicker
          presets={options.presets}
          template={options.permissionMatrix}
          onApply={setGrant}
        />
        <span className="ms-auto d-flex gap-2">
          {onCancel && (
            <button type="button" className="btn btn-sm btn-outline-secondary" onClick={onCancel}>
              {t("label.cancel", { defaultValue: "Cancel" })}
            </button>
          )}
          <button
            type="button"
            className="btn btn-sm btn-primary"
            disabled={busy}
            onClick={() => onSubmit(grant)}
          >
            {busy ? busyLabel : submitLabel}
          </button>
        </span>
      </div>
      {note !== undefined && <p className="text-muted small">{note}</p>}
      <PermissionMatrix template={options.permissionMatrix} value={grant} onChange={setGrant} />
    </div>
  );
}
