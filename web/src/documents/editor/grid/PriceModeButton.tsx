import { useState } from "react";
import { useTranslation } from "react-i18next";

export type PriceModeButtonProps = {
  priceIncludesVat: boolean;
  taxTerm: string;
  /** True when some product line has a price other than zero. */
  hasPrices: boolean;
  onToggle: (convert: boolean) => void;
};

/** The price column's header: shows whether prices include tax and switches it, asking whether to convert. */
export function PriceModeButton({ priceIncludesVat, taxTerm, hasPrices, onToggle }: PriceModeButtonProps) {
  const { t } = useTranslation();
  const [asking, setAsking] = useState(false);
  const choose = (convert: boolean) => {
    setAsking(false);
    onToggle(convert);
  };
  return (
    <div className="qv-price-mode">
      <button
        type="button"
        className="qv-price-mode__button"
        title={`${priceIncludesVat ? "Prices include " : "Prices exclude "}${taxTerm} — click to switch`}
        onClick={() => (hasPrices ? setAsking((open) => !open) : onToggle(false))}
      >
        Price{" "}
        <span className="qv-price-mode__badge">{`${priceIncludesVat ? "incl. " : "ex. "}${taxTerm}`}</span>{" "}
        <i className="fa-solid fa-right-left" aria-hidden="true" />
      </button>
      {asking && (
        <>
          <div className="qv-price-mode__layer" onClick={() => setAsking(false)} />
          <div className="qv-price-mode__box" role="dialog">
            <strong>{`Switch to ${priceIncludesVat ? "ex-" : "incl-"}${taxTerm}?`}</strong>
            <p className="mb-2">
              {t(
                "label.you_have_lines_with_prices_convert_them",
                "You have lines with prices. Convert them?",
              )}
            </p>
            <div className="d-flex flex-wrap gap-1">
              <button type="button" className="btn btn-primary btn-sm" onClick={() => choose(true)}>
                {t("label.convert_prices", "Convert prices")}
              </button>
              <button type="button" className="btn btn-secondary btn-sm" onClick={() => choose(false)}>
                {t("label.keep_as_is", "Keep as-is")}
              </button>
              <button type="button" className="btn btn-link btn-sm" onClick={() => setAsking(false)}>
                {t("label.cancel", "Cancel")}
              </button>
            </div>
          </div>
        </>
      )}
    </div>
  );
}
