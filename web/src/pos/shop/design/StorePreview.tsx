import "./storePreview.css";
import type { CSSProperties } from "react";
import { useTranslation } from "react-i18next";
import { toServiceUrl } from "../../../foundation/safety/serviceUrl";
import {
  previewAttributes,
  previewFooter,
  previewProperties,
  type Palette,
  type StoreTheme,
} from "../model/theme";

export type StorePreviewProps = {
  palette: Palette;
  theme: StoreTheme | null;
  storeName: string;
  logoUrl: string | null;
  footerText: string;
  fontOverride: string;
  compact?: boolean;
};

/**
 * A small drawing of the store in its colours and fonts. Colours reach it only as custom
 * properties set one by one, and the footer only as plain text.
 */
export function StorePreview({
  palette,
  theme,
  storeName,
  logoUrl,
  footerText,
  fontOverride,
  compact = false,
}: StorePreviewProps) {
  const { t } = useTranslation();
  const name = storeName.trim() !== "" ? storeName : t("label.store_name", "Store name");
  const logo = toServiceUrl(logoUrl);
  const cards = compact ? [1, 2, 3] : [1, 2, 3, 4, 5, 6];
  return (
    <div
      className={compact ? "store-preview store-preview--compact" : "store-preview"}
      aria-hidden="true"
      style={previewProperties(palette, theme, fontOverride) as CSSProperties}
      {...previewAttributes(theme)}
    >
      <div className="store-preview__header">
        {logo !== null ? <img className="store-preview__logo" src={logo} alt="" /> : <strong>{name}</strong>}
        <i className="fas fa-circle-user" />
      </div>
      <div className="store-preview__nav">
        <span>{t("label.home", "Home")}</span>
        <span>{t("label.products", "Products")}</span>
        <span>{t("label.contact", "Contact")}</span>
        <span className="store-preview__cart">
          <i className="fas fa-shopping-cart" /> 2
        </span>
      </div>
      <div className="store-preview__body">
        {cards.map((number) => (
          <div key={number} className="store-preview__card">
            <div className="store-preview__image" />
            <div className="store-preview__name">
              {t("label.product", "Product")} {number}
            </div>
            <div className="store-preview__price">{(9 + 4 * number).toFixed(2)}</div>
            <span className="store-preview__button">
              <i className="fas fa-cart-plus" />
            </span>
          </div>
        ))}
      </div>
      <div className="store-preview__footer">{previewFooter(footerText, name)}</div>
    </div>
  );
}
