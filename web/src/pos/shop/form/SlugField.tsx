import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Input, InputGroup } from "../../../foundation/ui/Input";
import { Button } from "../../../foundation/ui/Button";
import { checkSlug } from "../api/stores";

type CheckResult = { available: boolean; reason: string | null } | null;

export type SlugFieldProps = {
  value: string;
  onChange: (value: string) => void;
  storeId: string | null;
  error?: string;
};

/** The store address (slug) with its availability check, run by "Check" and when the field is left. */
export function SlugField({ value, onChange, storeId, error }: SlugFieldProps) {
  const { t } = useTranslation();
  const [checking, setChecking] = useState(false);
  const [result, setResult] = useState<CheckResult>(null);

  const check = async () => {
    if (value.trim() === "" || checking) return;
    setChecking(true);
    try {
      setResult(await checkSlug(value.trim(), storeId));
    } catch {
      setResult(null);
    } finally {
      setChecking(false);
    }
  };

  const taken = result !== null && !result.available;
  const hint =
    result === null
      ? t("label.slug_hint", "Letters, digits and dashes. It becomes part of your store’s web address.")
      : result.available
        ? t("label.slug_available", "Slug is available.")
        : (result.reason ?? t("label.slug_taken", "Slug is already taken."));

  const message = error ?? (taken ? hint : null);
  return (
    <div className="mb-3">
      <label className="form-label" htmlFor="store-slug">
        {t("label.store_address", "Store address")}
      </label>
      <InputGroup>
        <Input
          id="store-slug"
          value={value}
          isInvalid={message !== null}
          aria-describedby="store-slug-hint"
          onChange={(event) => {
            setResult(null);
            onChange(event.target.value);
          }}
          onBlur={() => void check()}
        />
        <Button variant="secondary" onClick={() => void check()} disabled={checking || value.trim() === ""}>
          {checking ? t("label.checking", "Checking…") : t("label.check", "Check")}
        </Button>
      </InputGroup>
      {message !== null ? (
        <div id="store-slug-hint" className="field-error" role="alert">
          {message}
        </div>
      ) : (
        <small
          id="store-slug-hint"
          className={result?.available ? "form-text text-success d-block" : "form-text text-muted d-block"}
        >
          {hint}
        </small>
      )}
    </div>
  );
}
