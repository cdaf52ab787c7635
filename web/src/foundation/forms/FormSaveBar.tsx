import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../navigation/HeaderActions";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import type { FormSave } from "./useFormSave";
import type { PressSave } from "./usePressSave";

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
  /** The save: a form's (`useFormSave`), or a press's (`usePressSave`) with its notices. */
  form: Pick<FormSave, "submit" | "busy"> & Partial<Pick<PressSave, "saved" | "error">>;
  saveLabel?: ReactNode;
  /** What the button says while the save runs ("Saving…"); the save label unless given. */
  pendingLabel?: ReactNode;
  /** Shown before the save button (for example "Cancel"). */
  children?: ReactNode;
  disabled?: boolean;
  /**
   * "foot": the submit button at the foot of the form. "header": the button in the page header,
   * saving on its press (the page's fields need no form around them).
   */
  placement?: "foot" | "header";
  /** The notice while `form.saved` holds; "Saved successfully." unless given. */
  savedText?: ReactNode;
  /** The alert for `form.error`; "Save failed. Please try again." unless given. */
  failedText?: ReactNode;
};

/**
 * The save button of a form or page, waiting while the save runs. The form's own submit (Enter
 * in a field) and this button share one press, so a double press saves once. A press's save also
 * shows what came of it below the bar: the saved notice, or the failure.
 */
export function FormSaveBar({
  form,
  saveLabel,
  pendingLabel,
  children,
  disabled = false,
  placement = "foot",
  savedText,
  failedText,
}: FormSaveBarProps) {
  const { t } = useTranslation();
  const label =
    form.busy && pendingLabel !== undefined ? pendingLabel : (saveLabel ?? t("label.save", "Save"));
  const bar =
    placement === "foot" ? (
      <div className="d-flex justify-content-end gap-2">
        {children}
        <Button type="submit" loading={form.busy} disabled={disabled}>
          {label}
        </Button>
      </div>
    ) : (
      <HeaderActions>
        {children}
        <Button loading={form.busy} disabled={disabled} onClick={() => form.submit()}>
          {label}
        </Button>
      </HeaderActions>
    );
  return (
    <>
      {bar}
      {form.saved === true ? (
        <Alert tone="success">{savedText ?? t("label.saved_successfully", "Saved successfully.")}</Alert>
      ) : null}
      {form.error ? (
        <Alert tone="error">{failedText ?? t("label.save_failed", "Save failed. Please try again.")}</Alert>
      ) : null}
    </>
  );
}
