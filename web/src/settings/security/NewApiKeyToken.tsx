import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";

type Props = { token: string; onDone: () => void };

/** A new key's token, shown once: copy it, then "Done" hides it for good. */
export function NewApiKeyToken({ token, onDone }: Props) {
  const { t } = useTranslation();
  const flash = useFlash();
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(token);
      flash.success("api_key_copied", "Key copied to the clipboard.");
    } catch {
      flash.toast.error(
        t("label.copy_failed", { defaultValue: "Could not copy. Select the key and copy it yourself." }),
      );
    }
  };
  return (
    <div className="alert alert-warning" role="status">
      <p className="fw-semibold mb-1">
        {t("label.api_key_copy_now", { defaultValue: "Copy this key now — it will not be shown again." })}
      </p>
      <p className="small mb-2">
        {t("label.api_key_stored_hashed", {
          defaultValue:
            "We store only a hash of it, so it cannot be recovered. If you lose it, delete the key and create a new one.",
        })}
      </p>
      <code className="d-block font-monospace text-break mb-2" data-testid="new-api-key">
        {token}
      </code>
      <div className="d-flex gap-2">
        <Button size="sm" variant="secondary" onClick={() => void copy()}>
          {t("label.copy", { defaultValue: "Copy" })}
        </Button>
        <Button size="sm" onClick={onDone}>
          {t("label.done", { defaultValue: "Done" })}
        </Button>
      </div>
    </div>
  );
}
