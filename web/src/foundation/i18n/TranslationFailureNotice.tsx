import { useEffect } from "react";
import { useTranslation } from "react-i18next";
import { useToast } from "../ui/ToastProvider";
import { getLanguageLabel } from "./languageLabel";
import { onTranslationFailure } from "./language";

/** Says once, in a toast, that a language could not be loaded and the texts stay in English. */
export function TranslationFailureNotice() {
  const { t } = useTranslation();
  const toast = useToast();
  useEffect(
    () =>
      onTranslationFailure((language) => {
        toast.error(
          t("label.language_load_failed", {
            defaultValue: "{{language}} could not be loaded, so the texts stay in English.",
            language: getLanguageLabel(language),
          }),
        );
      }),
    [t, toast],
  );
  return null;
}
