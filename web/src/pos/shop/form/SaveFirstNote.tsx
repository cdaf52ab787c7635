import { useTranslation } from "react-i18next";

/** Said where images, the carousel or the menu wait for the store to exist. */
export function SaveFirstNote() {
  const { t } = useTranslation();
  return (
    <div className="alert alert-info small py-2">
      {t(
        "label.store_save_first",
        "Save the store first — images, the carousel and the menu can be added once it exists.",
      )}
    </div>
  );
}
