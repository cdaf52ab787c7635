import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import type { FormSave } from "./useFormSave";

export type FormAlertProps = { form: Pick<FormSave, "errors" | "clearErrors"> };

/** The one alert at the top of a form: a failure with no field on screen to hold it. */
export function FormAlert({ form }: FormAlertProps) {
  if (form.errors.alert === null) return null;
  return (
    <Alert tone="error" onDismiss={form.clearErrors}>
      {form.errors.alert}
    </Alert>
  );
}

export type FormSaveBarProps = {
  form: Pick<FormSave, "submit" | "busy">;
  saveLabel?: ReactNode;
  /** Shown before the save button (for example "Cancel"). */
  children?: ReactNode;
  disabled?: boolean;
};

/**
 * The buttons at the foot of a form: a submit button that waits while the save runs. The form's
 * own submit (Enter in a field) and this button share one press, so a double press saves once.
 */
export function FormSaveBar({ form, saveLabel, children, disabled = false }: FormSaveBarProps) {
  const { t } = useTranslation();
  return (
    <div className="d-flex justify-content-end gap-2">
      {children}
      <Button type="submit" loading={form.busy} disabled={disabled}>
        {saveLabel ?? t("label.save", "Save")}
      </Button>
    </div>
  );
}
