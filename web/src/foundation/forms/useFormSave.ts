import { useCallback, useState, type FormEvent } from "react";
import { useOnePress } from "../actions/useOnePress";
import { placeErrors, type ErrorPlacement, type FormLayout } from "../api/errorPlacement";
import { useLeaveGuard } from "../navigation/useLeaveGuard";

export type FormSaveOptions<Result> = {
  /** Sends the form; a refusal is thrown (field errors as the service gives them). */
  save: () => Promise<Result>;
  /** True while the form holds changes that are not saved: leaving then asks first. */
  dirty: boolean;
  /** The fields the form shows, so that errors of others go to the form's alert. */
  layout: FormLayout;
  /** Runs after a save; leaving the page from here does not ask. */
  onSaved?: (result: Result) => void;
};

export type FormSave = {
  /** The form's submit and the save button's press: one save at a time. */
  submit: (event?: FormEvent) => void;
  busy: boolean;
  /** The last save's failure placed on the form: field errors, alert, marked tabs. */
  errors: ErrorPlacement;
  /** Forgets the last failure (a field changed, the dialog reopened). */
  clearErrors: () => void;
};

/**
 * The save of a form or editor: one press sends one request, a refusal is placed on the form
 * (fields, or the alert for fields not on screen), and a form with unsaved changes asks before
 * the page is left.
 */
export function useFormSave<Result>({ save, dirty, layout, onSaved }: FormSaveOptions<Result>): FormSave {
  const press = useOnePress();
  const guard = useLeaveGuard(dirty);
  const [failure, setFailure] = useState<unknown>(null);
  const { run } = press;

  const submit = useCallback(
    (event?: FormEvent) => {
      event?.preventDefault();
      void run(async () => {
        setFailure(null);
        let result: Result;
        try {
          result = await save();
        } catch (error) {
          setFailure(error);
          return;
        }
        guard.release();
        onSaved?.(result);
      });
    },
    [run, save, guard, onSaved],
  );
  const clearErrors = useCallback(() => setFailure(null), []);

  return { submit, busy: press.busy, errors: placeErrors(failure, layout), clearErrors };
}
