import { useState } from "react";
import { useTranslation } from "react-i18next";
import { FieldErrorsError } from "../../foundation/api/fieldErrors";
import { useFlash } from "../../foundation/ui/ToastProvider";

/** The refusal of a contact save as the form shows it: field errors, an alert above the form and a toast. */
export function useContactSaveErrors() {
  const { t } = useTranslation();
  const flash = useFlash();
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [formError, setFormError] = useState<string | null>(null);

  const onError = (failure: Error) => {
    const message =
      failure instanceof FieldErrorsError && failure.status === 422
        ? t("message.correct_highlighted_fields", "Please correct the highlighted fields.")
        : failure.message;
    setErrors(failure instanceof FieldErrorsError ? failure.fieldErrors : {});
    setFormError(message);
    flash.toast.error(message);
  };
  const clear = () => {
    setErrors({});
    setFormError(null);
  };
  return { errors, formError, onError, clear };
}
