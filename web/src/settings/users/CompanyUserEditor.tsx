import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { useSaveErrors } from "../../foundation/api/fieldErrors";
import { FormSection } from "../../foundation/ui/FormSection";
import { companyUserFormOptionsQuery } from "../api/companyUserFormOptions";
import type { CompanyUserForm } from "../model/companyUserForm";
import { emptyPermissionGrant, type PermissionGrant } from "../permissions/permissionGrant";
import { CompanyUserFields } from "./CompanyUserFields";
import { GrantEditor } from "./GrantEditor";
import { useOnePress } from "../../foundation/actions/useOnePress";

export const companyUsersPath = "/settings/company-users";

export type CompanyUserEditorProps = {
  mode: "create" | "edit";
  initial: CompanyUserForm;
  /** The grant the form starts from once the template is known; null: the template's empty grant. */
  startGrant: ((template: Parameters<typeof emptyPermissionGrant>[0]) => PermissionGrant) | null;
  recordName?: string;
  roleLocked?: boolean;
  save: (form: CompanyUserForm, grant: PermissionGrant) => Promise<unknown>;
  /** The toast after saving, by key and English text. */
  savedFlash: () => void;
  /** The message when a failure names none. */
  failureText: string;
  onFailure: (message: string) => void;
};

/** A user's form beside its permissions; Save in the record header. */
export function CompanyUserEditor({
  mode,
  initial,
  startGrant,
  recordName,
  roleLocked,
  save,
  savedFlash,
  failureText,
  onFailure,
}: CompanyUserEditorProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const options = useQuery(companyUserFormOptionsQuery());
  const [form, setForm] = useState(initial);
  const [changedGrant, setChangedGrant] = useState<PermissionGrant | null>(null);
  const changes = useUnsavedChanges();
  const [saving, setSaving] = useState(false);
  const errors = useSaveErrors();
  const template = options.data?.permissionMatrix;
  const grant =
    changedGrant ?? (template ? (startGrant ?? emptyPermissionGrant)(template) : ({} as PermissionGrant));
  const formId = `company-user-${mode}`;

  const onChange = <K extends keyof CompanyUserForm>(field: K, value: CompanyUserForm[K]) => {
    setForm((current) => ({ ...current, [field]: value }));
    changes.changed();
    errors.clearField(field);
  };
  const submitPress = useOnePress();
  const submit = () =>
    submitPress.run(async () => {
      errors.clear();
      setSaving(true);
      try {
        await save(form, grant);
        changes.saved();
        savedFlash();
        await navigate({ to: companyUsersPath });
      } catch (error) {
        const message = errors.fail(error as Error, failureText);
        if (message !== null) onFailure(message);
      } finally {
        setSaving(false);
      }
    });
  return (
    <>
      <RecordHeader
        back={{ to: companyUsersPath }}
        recordName={recordName}
        actions={
          <button type="submit" form={formId} className="btn btn-primary" disabled={saving}>
            {saving
              ? t("label.saving", { defaultValue: "Saving…" })
              : t("label.save", { defaultValue: "Save" })}
          </button>
        }
      />
      <form
        id={formId}
        onSubmit={(event) => {
          event.preventDefault();
          if (!saving) void submit();
        }}
      >
        <div className="row g-3">
          <div className="col-xl-5">
            <FormSection tile title={t("label.user_details", { defaultValue: "User details" })}>
              <CompanyUserFields
                mode={mode}
                form={form}
                onChange={onChange}
                errors={errors.errors}
                options={options.data}
                roleLocked={roleLocked}
              />
            </FormSection>
          </div>
          <div className="col-xl-7">
            {options.data && (
              <FormSection tile title={t("label.permissions", { defaultValue: "Permissions" })}>
                <GrantEditor
                  options={options.data}
                  value={grant}
                  onChange={(changed) => {
                    setChangedGrant(changed);
                    changes.changed();
                  }}
                />
              </FormSection>
            )}
          </div>
        </div>
      </form>
    </>
  );
}
