import { useNavigate } from "@tanstack/react-router";
import type { FormEvent, ReactNode } from "react";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { useSaveErrors } from "../../foundation/api/fieldErrors";
import { Alert } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveSettingsRecord, type SettingsCollection } from "../api/documentSettings";

type Text = [key: string, english: string];

export type SettingsFormShellProps = {
  collection: SettingsCollection;
  /** The record's id; null on a create page. */
  id: string | null;
  listPath: string;
  /** The form's id, without "-create-form" or "-edit-form". */
  formName: string;
  createLabel: string;
  recordName?: string;
  label?: string;
  flashes: { create: Text; update: Text };
  /** The toast's fallback of a failure other than 422; null for kinds that show only the alert. */
  toastFallback: string | null;
  narrow?: boolean;
  payload: () => unknown;
  children: (errors: Record<string, string>) => ReactNode;
};

/** A settings record's create or edit page: header with the submit button, the form, its errors. */
export function SettingsFormShell({
  collection,
  id,
  listPath,
  formName,
  createLabel,
  recordName,
  label,
  flashes,
  toastFallback,
  narrow = true,
  payload,
  children,
}: SettingsFormShellProps) {
  const flash = useFlash();
  const navigate = useNavigate();
  const save = useSaveSettingsRecord(collection, id);
  const { errors, failure, clear, fail } = useSaveErrors();
  const changes = useUnsavedChanges();
  const formId = `${formName}-${id === null ? "create" : "edit"}-form`;

  const submit = (event: FormEvent) => {
    event.preventDefault();
    clear();
    save.mutate(payload(), {
      onSuccess: () => {
        changes.saved();
        flash.success(...(id === null ? flashes.create : flashes.update));
        void navigate({ to: listPath });
      },
      onError: (error) => {
        const message = fail(error, toastFallback ?? "");
        if (message !== null && toastFallback !== null) flash.toast.error(message);
      },
    });
  };

  return (
    <>
      <RecordHeader
        back={{ to: listPath }}
        label={label}
        recordName={recordName}
        actions={
          <button type="submit" form={formId} className="btn btn-success" disabled={save.isPending}>
            {save.isPending ? "Saving…" : id === null ? createLabel : "Save changes"}
          </button>
        }
      />
      <div className="row">
        <div className={narrow ? "col-12 col-xl-8" : "col-12"}>
          {/* Every field's change reaches the form, so the form marks the changes for all of them. */}
          <form id={formId} className="card card-body" onSubmit={submit} onChange={changes.changed}>
            <div className="row g-3">{children(errors)}</div>
          </form>
        </div>
      </div>
      {failure !== null ? (
        <Alert tone="error" className="mt-3">
          {failure}
        </Alert>
      ) : null}
    </>
  );
}
