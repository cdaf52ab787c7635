import { useQueryClient } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { toggleFavorite } from "../api/contactDashboard";
import { contactKeys } from "../api/contacts";

export type FavoriteStarProps = { contactId: string; isFavorite: boolean };

/** The favourite mark; a click while the last one is still being sent is ignored. */
export function FavoriteStar({ contactId, isFavorite }: FavoriteStarProps) {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const [favorite, setFavorite] = useState(isFavorite);
  const sending = useRef(false);

  const onClick = async () => {
    if (sending.current) return;
    sending.current = true;
    try {
      const answer = await toggleFavorite(contactId);
      if (typeof answer.isFavorite === "boolean") setFavorite(answer.isFavorite);
      // The mark shows in the contact lists as well as on the contact.
      await queryClient.invalidateQueries({ queryKey: contactKeys.lists });
    } catch {
      // The mark stays as it was; the service said no.
    } finally {
      sending.current = false;
    }
  };

  const label = favorite
    ? t("label.remove_from_favorites", "Remove from favorites")
    : t("label.mark_as_favorite", "Mark as favorite");
  return (
    <button
      type="button"
      aria-label={label}
      className={`btn btn-link p-0 text-decoration-none ${favorite ? "text-warning" : "text-muted"}`}
      aria-pressed={favorite}
      title={label}
      onClick={() => void onClick()}
    >
      {favorite ? "★" : "☆"}
    </button>
  );
}
