import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { toApiUrl } from "../../foundation/api/apiOrigin";
import { classNames } from "../../foundation/ui/Button";
import { DesignLightbox } from "./DesignLightbox";

// The sample icons the service names, written here so the icon font keeps their glyphs:
// bi-briefcase bi-shop bi-tools

export type DesignItem = { name: string; label: string; preview: string | null; icon?: string | null };

export type DesignGalleryProps = {
  title: string;
  items: DesignItem[];
  value: string;
  onChange: (name: string) => void;
};

const iconClass = (icon: string) => (icon.startsWith("fa-") ? `fa-solid ${icon}` : `bi ${icon}`);

/** A scrollable radio group of design cards; nothing when there is no choice to make. */
export function DesignGallery({ title, items, value, onChange }: DesignGalleryProps) {
  const { t } = useTranslation();
  const trackRef = useRef<HTMLDivElement>(null);
  const [enlarged, setEnlarged] = useState<DesignItem | null>(null);
  if (items.length < 2) return null;
  const scroll = (direction: 1 | -1) => {
    const track = trackRef.current;
    track?.scrollBy({ top: direction * track.clientHeight * 0.8, behavior: "smooth" });
  };
  return (
    <div className="fig-gallery">
      <div ref={trackRef} className="fig-gallery-track" role="radiogroup" aria-label={title}>
        {items.map((item) => {
          const chosen = item.name === value;
          return (
            <div key={item.name} className={classNames("fig-design", chosen && "fig-design-chosen")}>
              <button
                type="button"
                role="radio"
                aria-checked={chosen}
                className="fig-design-choose"
                onClick={() => onChange(item.name)}
              >
                {item.preview ? (
                  <img className="fig-design-picture" src={toApiUrl(item.preview)} alt="" loading="lazy" />
                ) : (
                  <span className="fig-design-picture fig-design-blank" />
                )}
                <span className="fig-design-label">
                  {item.icon && <i className={classNames(iconClass(item.icon), "me-1")} aria-hidden="true" />}
                  {item.label}
                </span>
              </button>
              {item.preview && (
                <button
                  type="button"
                  className="fig-design-enlarge"
                  aria-label={t("free_invoice.card_enlarge", {
                    defaultValue: "See {{label}} larger",
                    label: item.label,
                  })}
                  onClick={() => setEnlarged(item)}
                >
                  <i className="bi bi-arrows-angle-expand" aria-hidden="true" />
                </button>
              )}
            </div>
          );
        })}
      </div>
      <div className="d-flex justify-content-between mt-2">
        <button type="button" className="btn btn-link btn-sm" onClick={() => scroll(-1)}>
          {t("free_invoice.gallery_prev", { defaultValue: "Show earlier" })}
        </button>
        <button type="button" className="btn btn-link btn-sm" onClick={() => scroll(1)}>
          {t("free_invoice.gallery_next", { defaultValue: "Show more" })}
        </button>
      </div>
      {enlarged?.preview && (
        <DesignLightbox
          label={enlarged.label}
          preview={enlarged.preview}
          selected={enlarged.name === value}
          onUse={() => onChange(enlarged.name)}
          onClose={() => setEnlarged(null)}
        />
      )}
    </div>
  );
}
