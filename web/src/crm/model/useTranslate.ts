import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import type { Translate } from "./translate";

/** The current language's translation as a plain function for the pure texts of this part. */
export function useTranslate(): Translate {
  const { t } = useTranslation();
  return useCallback<Translate>(
    (key, defaultText, values) => t(key, { ...values, defaultValue: defaultText }),
    [t],
  );
}
