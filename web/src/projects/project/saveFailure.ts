import { fieldErrorsOfFailure, FieldErrorsError, type SaveErrors } from "../../foundation/api/fieldErrors";
import { translate } from "../../foundation/i18n/i18n";
import type { FlashApi } from "../../foundation/ui/ToastProvider";

/**
 * Files a failed project save: the service's errors at their fields; an answer without field
 * errors as the form's generic sentence; a request that got no answer as an error toast.
 */
export function failureHandler(errors: SaveErrors, flash: FlashApi, fallback: string) {
  return (error: Error) => {
    if (Object.keys(fieldErrorsOfFailure(error)).length > 0) {
      errors.fail(error, fallback);
      return;
    }
    if (error instanceof FieldErrorsError) {
      errors.fail(
        new Error(translate("label.project_save_failed", "Failed to save. Please check the form.")),
        fallback,
      );
      return;
    }
    flash.toast.error(error.message || fallback);
  };
}
