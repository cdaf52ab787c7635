import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

export type LogoPickerProps = { logo: string | null; onChange: (logo: string | null) => void };

/** The largest logo taken, in bytes (2 MiB). */
export const maxLogoBytes = 2097152;
const offered = "image/png,image/jpeg,image/gif,image/webp";

type LogoProblem = "not_image" | "too_big" | "unreadable";

/** Why a chosen file cannot be the logo, or null when it can. */
export function logoProblem(file: { type: string; size: number }): LogoProblem | null {
  if (!file.type.startsWith("image/")) return "not_image";
  if (file.size > maxLogoBytes) return "too_big";
  return null;
}

function readAsDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => (typeof reader.result === "string" ? resolve(reader.result) : reject(new Error()));
    reader.onerror = () => reject(reader.error ?? new Error());
    reader.readAsDataURL(file);
  });
}

/** The logo on the sheet: chosen from a file, kept as a data address, never sent anywhere else. */
export function LogoPicker({ logo, onChange }: LogoPickerProps) {
  const { t } = useTranslation();
  const fileRef = useRef<HTMLInputElement>(null);
  const [problem, setProblem] = useState<LogoProblem | null>(null);
  const messages: Record<LogoProblem, string> = {
    not_image: t("free_invoice.logo_not_image", { defaultValue: "That is not an image." }),
    too_big: t("free_invoice.logo_too_big", { defaultValue: "That image is over 2 MB — try a smaller one." }),
    unreadable: t("free_invoice.logo_unreadable", { defaultValue: "We could not read that file." }),
  };

  const choose = async (file: File | undefined) => {
    if (!file) return;
    const found = logoProblem(file);
    if (found) {
      setProblem(found);
      return;
    }
    try {
      const dataUrl = await readAsDataUrl(file);
      setProblem(null);
      onChange(dataUrl);
    } catch {
      setProblem("unreadable");
    }
  };

  return (
    <div className="fig-logo">
      {logo ? (
        <div className="d-flex align-items-end gap-2">
          <button type="button" className="fig-logo-change" onClick={() => fileRef.current?.click()}>
            <img
              className="fig-logo-img"
              src={logo}
              alt={t("free_invoice.logo_alt", { defaultValue: "Your logo" })}
            />
          </button>
          <button
            type="button"
            className="btn btn-link btn-sm p-0"
            onClick={() => {
              setProblem(null);
              onChange(null);
            }}
          >
            {t("free_invoice.logo_remove", { defaultValue: "Remove" })}
          </button>
        </div>
      ) : (
        <button type="button" className="fig-logo-add" onClick={() => fileRef.current?.click()}>
          <i className="bi bi-image me-1" aria-hidden="true" />
          {t("free_invoice.logo_add", { defaultValue: "Add your logo" })}
        </button>
      )}
      <input
        ref={fileRef}
        type="file"
        accept={offered}
        hidden
        data-testid="logo-file"
        onChange={(event) => {
          void choose(event.target.files?.[0]);
          event.target.value = "";
        }}
      />
      {problem && (
        <p className="fig-hint text-danger mb-0" role="alert">
          {messages[problem]}
        </p>
      )}
    </div>
  );
}
