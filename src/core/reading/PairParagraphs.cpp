#include "core/reading/ReadingTables.h"

// How two signs work together: one paragraph for each unordered pair, a single
// line of printable ASCII, shared by both orders of the pair.
namespace ReadingTables {

const std::array<PairParagraph, DistinctPairCount> PairParagraphs{{
    {"Aries", "Aries",
     "The high level of enthusiasm in Aries workers doubles when two of you share a job: the "
     "work starts at once and moves fast. The trouble is that both of you want to lead and "
     "neither wants to plan or check the figures. Agree early who decides what, hire a steady "
     "planner and aim at sales drives, sport or rescue work."},
    {"Aries", "Taurus",
     "The bull is pragmatic and thoroughly methodical. The ram charges first and thinks later. "
     "When you two work together, the Taurean supplies the plan, the budget and the patience, "
     "while the Arian supplies the spark and the speed that get a stalled job moving. Friction "
     "comes from pace: the Aries among you will call the bull stubborn, and the bull will call "
     "the ram rash. Property and retail ventures suit you very well."},
    {"Aries", "Gemini",
     "Fire and air feed each other, and you two rarely run short of energy or ideas. The "
     "Gemini talks a project into life and charms the clients; the Aries drives it forward "
     "with sheer willpower. Neither of you enjoys planning, checking details or sticking with "
     "routine, so promising starts can be abandoned halfway. Keep your projects short and "
     "lively: advertising campaigns, event organization, media and sales suit this quick, "
     "restless partnership."},
    {"Aries", "Cancer",
     "The Arian wants to charge ahead, while the Cancerian prefers to feel the way and protect "
     "what has already been built. You can clash over risk, since the ram's blunt haste can "
     "hurt the crab's feelings, and the crab's caution can look like obstruction. Yet you "
     "complement each other well: Cancer's sharp instincts, sound handling of money and steady "
     "output give Aries' drive a safe base. A family business, catering, property or care "
     "services would suit you as a team."},
    {"Aries", "Leo",
     "Two fire signs make a bright, loud and fast-moving team. The lion and the ram share "
     "boundless energy and an iron will, and both would rather act today than study a report "
     "tomorrow. Their clash is over the spotlight: Leo wants the applause and Aries wants to "
     "lead the charge, and neither keeps an eye on the money. With an accountant close at "
     "hand, this pair can do great things in entertainment, sports management, politics or a "
     "daring start-up."},
    {"Aries", "Virgo",
     "This is a meeting of speed and precision. The Arian among you wants results by Friday; "
     "the Virgo wants them correct, checked and documented. Virgo's logic, thrift and "
     "consistency can save Aries from costly mistakes, and Aries' drive can carry a careful "
     "Virgo through long projects that would otherwise stall. Expect arguments in which haste "
     "is met with nit-picking. Engineering, medicine, technical sales and quality-driven "
     "manufacturing use both of your strengths."},
    {"Aries", "Libra",
     "Opposite signs on the zodiac wheel, you attract and irritate each other in equal "
     "measure. The Arian decides in a second; the Libran weighs every side and still "
     "hesitates. Libra's charm and tact can smooth the feathers that Aries ruffles, and Aries "
     "can give the scales the push they need to commit. Neither of you likes budgets or "
     "long-range plans, so bring in someone who does. Fashion, design, public relations and "
     "client-facing sales suit you."},
    {"Aries", "Scorpio",
     "Both of you are driven and hate to lose, which makes this pairing formidable and "
     "sometimes explosive. The Scorpio plans in silence, reads people and money shrewdly and "
     "strikes at the right moment; the Arian acts on impulse and says everything out loud. If "
     "you respect each other's methods, the scorpion provides the strategy and the ram the "
     "forward momentum. A contest over who holds the reins could waste all of that. "
     "Investigation, surgery, crisis management and competitive business suit you."},
    {"Aries", "Sagittarius",
     "Two fire signs with energy to spare, you make an enthusiastic, adventurous team that "
     "loves a challenge. The archer keeps the mood light and wins friends; the Aries keeps "
     "pushing toward the goal. What is missing is discipline: neither of you plans well, both "
     "of you are careless with money and your output rises and falls with your moods. Travel, "
     "outdoor sports, expeditions and field sales give you room to run, as long as someone "
     "keeps the accounts."},
    {"Aries", "Capricorn",
     "The goat climbs slowly and surely; the ram rushes up the hill head first. Both signs are "
     "ambitious and unwilling to give in, so they respect each other's will, but they differ "
     "sharply in method. Capricorn plans, budgets and follows routine, and it can feel dragged "
     "along by the restless Arian, who in turn finds the goat cold and rigid. When the Aries "
     "opens doors and the Capricorn holds the ground behind them, the pair does well in "
     "construction, the military, business development and management."},
    {"Aries", "Aquarius",
     "The fiery Aries and progressive Aquarius share an appetite for new ground and the "
     "stamina to cover it. The Aquarian among you brings original ideas and, unusually for an "
     "air sign, a long-range plan; the Arian brings courage and the will to make the first "
     "move. Both of you are determined to the point of stubbornness, so quarrels can be loud, "
     "but they are usually brief and honest. Aries should learn to listen to the water "
     "bearer's vision, and Aquarius should accept that not every idea needs a committee. "
     "Technology startups, research and development, campaigning, aviation and social "
     "enterprise suit the two of you as a team."},
    {"Aries", "Pisces",
     "The ram charges; the fish drifts. You work at very different speeds and in very "
     "different moods, so patience is needed on both sides. The Piscean offers imagination, "
     "compassion and a sure feel for people, while the Arian provides the push that turns a "
     "dream into a finished piece of work. Aries' bluntness can wound a sensitive Pisces, and "
     "neither of you manages money well. Creative studios, healthcare, charity projects and "
     "the performing arts suit you."},
    {"Taurus", "Taurus",
     "Two bulls in one office make a remarkably stable team. You both plan carefully, guard "
     "the budget and deliver the same dependable quality week after week, and your shrewd, "
     "thorough questions keep bad deals away. The risk is inertia: neither of you welcomes "
     "change, fresh ideas are scarce, and once you disagree, both of you dig in your heels. "
     "Banking, agriculture, property management and traditional trades reward your patience."},
    {"Taurus", "Gemini",
     "Earth meets air, and the pace of this pairing is uneven. The Gemini among you is quick, "
     "chatty and full of ideas but easily bored; the Taurean is slow, methodical and hard to "
     "move. Taurus can give the twins a plan, a budget and a sense of follow-through, while "
     "Gemini can bring the bull new contacts and fresh thinking. Irritation arises when one "
     "changes course daily and the other refuses to change at all. Retail, marketing for "
     "established brands and publishing work well for you."},
    {"Taurus", "Cancer",
     "Earth and water form one of the most secure working bonds in the zodiac. You both value "
     "safety, handle money wisely and keep your promises, and the Cancerian's instincts fill "
     "the gap left by the bull's purely practical view. Neither of you has much energy for "
     "hectic schedules, so a calm, predictable setting suits you best. The danger is that you "
     "cling to old ways together. Banking, real estate, hotels, catering and family firms are "
     "natural fields for you."},
    {"Taurus", "Leo",
     "Both of you are fixed signs, determined and unwilling to back down, so your "
     "disagreements can last for weeks. The Leo brings vision, flair and energy; the Taurean "
     "brings the money sense and the careful plan that the lion lacks. If the bull lets Leo "
     "take the stage and Leo lets the bull keep the books, you can build something impressive "
     "together. Luxury goods, hospitality, entertainment production and event management suit "
     "you."},
    {"Taurus", "Virgo",
     "Two earth signs share a respect for method, thrift and consistent work. The Taurean "
     "supplies steady motivation and long-range planning; the Virgo supplies precise logic and "
     "an eye for every detail. Neither is original or quick, so their projects move slowly and "
     "rarely surprise anyone, but they are seldom wrong. Their friction is mild: Virgo may "
     "criticize and Taurus may sulk. Accounting, auditing, pharmacy, agriculture and logistics "
     "are ideal ground for this pair."},
    {"Taurus", "Libra",
     "Both of you are ruled by Venus and love comfort, beauty and harmony at work. The Libran "
     "among you has the ideas and the charm; the bull has the plan, the patience and the feel "
     "for money. The Libran may find Taurus stubborn and dull, and Taurus may find the Libran "
     "indecisive and careless with the budget. Together you can do well in interior design, "
     "fashion retail, the art trade, beauty products and hospitality."},
    {"Taurus", "Scorpio",
     "Opposite signs, the bull and the scorpion are both determined, shrewd and hard-working, "
     "and each respects the other's staying power. Taurus keeps the plan practical and the "
     "output steady; Scorpio adds deep logic, sharp instincts and relentless investigation. "
     "Neither yields easily, so a dispute between them can harden into a cold war. Allied "
     "rather than rivals, they make a powerful team in finance, investment, research and "
     "property development."},
    {"Taurus", "Sagittarius",
     "Earth and fire pull in different directions here, yet the pull can be useful. The archer "
     "among you is restless, friendly and impatient with routine, while the Taurean is "
     "settled, careful and fond of it. Sagittarius will complain that Taurus never takes a "
     "chance; Taurus will complain that the archer never finishes anything or checks a bill. "
     "If you divide the work so that the Sagittarian meets people and the Taurean runs the "
     "office, you can prosper in travel, tourism, import-export and sporting goods."},
    {"Taurus", "Capricorn",
     "As the bull and the goat, two earth signs of great ambition and patience, you understand "
     "each other almost without words. You plan ahead, count every cent and keep going until "
     "the work is done, and your shared shrewdness makes you hard to fool. What you lack is "
     "warmth and new ideas; a team of only you two can seem cold and set in its ways. Banking, "
     "accountancy, construction, administration and long-term investment are made for you."},
    {"Taurus", "Aquarius",
     "Fixed earth and fixed air: both of you are stubborn, and you see the world very "
     "differently. The Aquarian wants to reinvent the process; the Taurean wants to keep the "
     "process that already works. Yet you share determination and a liking for plans, and the "
     "bull's money sense can turn Aquarius' original ideas into profitable ones. Settle on how "
     "you will disagree before the first real dispute. Engineering, architecture, green "
     "technology and financial software suit you."},
    {"Taurus", "Pisces",
     "The gentle fish and the patient bull form a calm and kind partnership. Pisces "
     "contributes imagination, intuition and a gift for people; Taurus contributes structure, "
     "thrift and the willpower that Pisces lacks. The bull can become the anchor that keeps "
     "the dreamy Piscean on course, though it may lose patience with the fish's changing moods "
     "and loose handling of money. Art galleries, music, gardening, crafts and healing "
     "professions bring out the best in this pair."},
    {"Gemini", "Gemini",
     "Two Geminis together make a sparkling, talkative and inventive pair, and meetings "
     "between you never lack ideas or laughter. Both of you are energetic and quick to make "
     "friends, but neither likes routine, and projects multiply faster than they are finished. "
     "Let an outsider hold the calendar and chase the deadlines. Media, advertising, "
     "broadcasting, tourism and teaching let your twin talents shine."},
    {"Gemini", "Cancer",
     "Air and water do not mix easily. The Gemini among you thinks aloud, moves fast and "
     "changes plans lightly; the Cancerian feels deeply, works steadily and wants security. "
     "Cancer may see the twins as flighty, and Gemini may see the crab as moody and "
     "overcautious. Still, Cancer's shrewd money sense and consistency can steady Gemini's "
     "bright ideas. Hotels, restaurants, children's education and customer services suit you."},
    {"Gemini", "Leo",
     "Energetic, friendly and original, you two make a lively, creative pair with plenty of "
     "charisma. The Leo gives the team direction and determination; the Gemini supplies wit, "
     "contacts and quick communication. Neither of you is strong with figures or hard logic, "
     "and Leo may tire of Gemini's wavering. Let the lion lead and the twins negotiate, and "
     "you will thrive in entertainment, marketing, fashion and politics."},
    {"Gemini", "Virgo",
     "Both of you are ruled by Mercury, yet you use your minds differently: the Gemini darts "
     "from idea to idea, the Virgo analyzes each one in depth. Virgo's logic, consistency and "
     "care with money can turn Gemini's brainstorms into finished products, while Gemini's "
     "charm helps Virgo sell them. Expect Virgo to criticize Gemini's carelessness and Gemini "
     "to grow bored with Virgo's checklists. Publishing, editing, research, journalism and IT "
     "suit you."},
    {"Gemini", "Libra",
     "Two air signs, Gemini and Libra share a love of conversation, ideas and good company. "
     "Their brainstorming sessions are inventive and fun, and both can win over clients with "
     "ease. The weakness of this pair is follow-through: neither is very motivated or "
     "determined, and Libra's indecision combined with Gemini's distraction can leave projects "
     "floating. With a firm manager behind them, they excel in public relations, design, "
     "diplomacy and the arts."},
    {"Gemini", "Scorpio",
     "Airy lightness meets watery depth, and the match takes effort. The Scorpio among you is "
     "intense, secretive, logical and highly determined; the Gemini is open, playful and "
     "easily distracted. Scorpio may distrust Gemini's light touch, and Gemini may feel "
     "smothered by Scorpio's depth. Yet Gemini's communication and Scorpio's investigative "
     "mind make a strong combination when you trust each other. Journalism, market research, "
     "detective work and negotiation suit you."},
    {"Gemini", "Sagittarius",
     "Opposite signs, you share a love of movement, variety and people. Meetings between the "
     "twins and the archer are cheerful and full of plans, and your combined energy can carry "
     "any campaign. Unfortunately, neither of you is consistent, logical or good with "
     "finances, and both of you prefer talking to finishing. Put clear deadlines and an "
     "accountant in place, and you will excel in travel writing, sales, broadcasting, teaching "
     "and tourism."},
    {"Gemini", "Capricorn",
     "Air meets earth in one of the zodiac's odder couples. The Capricorn is serious, "
     "ambitious, methodical and careful with resources; the Gemini is light-hearted, sociable "
     "and full of ideas. Capricorn may find Gemini unreliable, and Gemini may find Capricorn "
     "cold and rigid. If you accept your differences, Capricorn's planning can give Gemini's "
     "creativity a structure. Corporate communications, training, sales management and "
     "publishing suit you."},
    {"Gemini", "Aquarius",
     "Two air signs with a surplus of original ideas and energy, Gemini and Aquarius make a "
     "stimulating, forward-looking team. Aquarius brings determination and a long-range plan, "
     "which helps Gemini's scattered inspiration land somewhere useful. They rarely quarrel, "
     "although Gemini's shifting interests can frustrate the water bearer's single-mindedness. "
     "Technology, science communication, media innovation and social campaigns suit this pair."},
    {"Gemini", "Pisces",
     "Both of you are imaginative, friendly and adaptable, and you can share ideas freely. The "
     "Gemini brings energy and a gift for words; the Piscean brings intuition and artistic "
     "depth. But neither of you is consistent or determined, and Pisces' sensitivity may be "
     "hurt by Gemini's offhand remarks. Without a firm timetable, your joint projects tend to "
     "wander off course. Writing, music, film, design and counseling suit you as a team."},
    {"Cancer", "Cancer",
     "Two Crabs at neighbouring desks build a quiet, loyal little fortress. You both read moods "
     "before anyone speaks, you keep steady hours and you guard the budget as if it were your own "
     "savings. The trouble starts when feelings are hurt: neither of you likes to ask direct "
     "questions, so a small slight can sit unspoken for weeks while you both retreat into your "
     "shells. Agree early on a plain way to raise grievances. Together you shine in accounting, "
     "property management, nursing administration, hospitality and any family-run business where "
     "trust and continuity matter more than speed."},
    {"Cancer", "Leo",
     "The Lion brings the spark and the Crab brings the staying power, and when you respect that "
     "split the work moves well. The Leo among you loves the stage, pitches big ideas and rallies "
     "the team; the Cancerian watches costs, senses which clients are unhappy and keeps the "
     "routine running. Friction comes when the Leo spends freely on a grand gesture and the Cancer "
     "broods instead of saying no. Let the Crab hold the purse strings and let the Lion do the "
     "talking. Event management, restaurants, retail, theatre production and sales teams suit the "
     "pair of you."},
    {"Cancer", "Virgo",
     "Both of you are careful people who would rather get it right than get it fast. The Virgo "
     "analyses every figure and spots the error on page forty, while the Cancerian reads the "
     "people involved and knows who can be trusted. Neither of you has much spare energy, so "
     "deadlines can sneak up while you are both polishing details, and the Virgo's blunt "
     "corrections may wound a sensitive Crab more than intended. Soften the critique, share the "
     "load, and you become a precise, dependable unit well suited to bookkeeping, auditing, "
     "pharmacy, healthcare records and quality control."},
    {"Cancer", "Libra",
     "The Libran charms everyone in the room; the Cancerian quietly remembers what everyone said. "
     "Working as a pair, you cover both warmth and memory, which makes clients feel truly looked "
     "after. Your weak spot is follow-through: the Libra drifts between options and dislikes firm "
     "commitments, so the tenacious Crab ends up carrying the project to the finish and may come "
     "to resent it. Divide the tasks clearly and keep the money side with the Cancer. Interior "
     "design, customer relations, counselling, event hosting and boutique hotels are fields where "
     "you complement each other."},
    {"Cancer", "Scorpio",
     "The Crab and the Scorpion understand each other almost without words, since both trust their "
     "instincts and both keep their cards close to the chest. The Scorpio supplies relentless "
     "drive and sharp questioning, the Cancerian supplies patience and a feel for what the team "
     "needs. Their clash is one of silences: when either feels crossed, neither forgives quickly, "
     "and a cold war can replace honest talk. Given a shared goal and mutual respect, this pair "
     "does outstanding work in research, investigation, finance, psychology and crisis "
     "management."},
    {"Cancer", "Sagittarius",
     "This is a pairing of home and horizon. The Sagittarian wants to travel, meet people and try "
     "something new every week, while the Cancerian wants a secure base, a reliable routine and a "
     "tidy ledger. You may find each other exasperating: the Archer finds the Crab too cautious, "
     "and the Crab sees the Archer's scattered schedule and loose spending as reckless. If you let "
     "the Sagittarius handle outreach and the Cancer handle operations, you can build a fine "
     "travel agency, relocation service, tourism office or school admissions team."},
    {"Cancer", "Capricorn",
     "Opposite signs on the zodiac wheel, the Crab and the Goat share more at work than either "
     "expects. Both are careful with money, steady in performance and determined to finish what "
     "they start. The Capricorn plans the route and sets the targets; the Cancerian senses the "
     "mood of staff and customers and warns when something feels wrong. Tension arises because the "
     "Goat can seem cold and purely practical to the sensitive Cancer, who in turn may look moody "
     "to the Capricorn. Banking, real estate, insurance, estate management and long-established "
     "family firms reward this solid partnership."},
    {"Cancer", "Aquarius",
     "The Aquarian lives in the future and the Cancerian treasures the past, so the two of you see "
     "every proposal from opposite ends. The Water Bearer throws out unconventional ideas at high "
     "speed and has the energy and planning to push them through; the Crab tests them against "
     "experience, instinct and the budget. That can feel like obstruction to the Aquarius and like "
     "recklessness to the Cancer. If you learn to treat the clash as a useful filter, your team "
     "does well in social services, community housing, museum work and technology for care "
     "providers."},
    {"Cancer", "Pisces",
     "Two water signs together make a gentle, intuitive team, and clients sense that they are in "
     "caring hands with you. The Piscean is full of imaginative ideas and gets along with anyone; "
     "the Cancerian adds the determination, consistency and financial sense that the Fish lacks. "
     "The risk is that you both avoid confrontation and let hard decisions drift. Appoint the Crab "
     "to keep an eye on deadlines and accounts, and you will flourish in nursing, therapy, the "
     "arts, charity work and hospitality."},
    {"Leo", "Leo",
     "This is a very competitive relationship. Two Lions in one office both want the spotlight, "
     "the final say and the credit. Your energy and drive are immense, yet neither of you watches "
     "the budget. Give each of you a separate stage and a shared prize, and you can lead sales, "
     "theatre or launches."},
    {"Leo", "Virgo",
     "The Leo dreams on a grand scale and the Virgo checks whether the dream adds up. In the best "
     "case the Lion sells the vision with energy and conviction while the Virgoan quietly fixes "
     "the logic, the figures and the small print. Trouble comes when the Leo takes the careful "
     "analysis as personal criticism, or when the Virgo, low on drive, fails to keep pace with the "
     "Lion's ambitions. Clear roles help a great deal. Publishing, advertising, fashion houses and "
     "the management of a busy clinic suit this odd but productive couple."},
    {"Leo", "Libra",
     "Both of you enjoy an audience and both have a flair for original ideas, so meetings between "
     "you are lively and full of laughter. The Leo supplies ambition and stamina; the Libran "
     "supplies tact, taste and a talent for bringing others round. What you lack together is a "
     "firm hand on costs and a careful plan, and the Libra's hesitation can irritate a Lion who "
     "wants a decision now. Bring in a sharp accountant, and you excel in public relations, "
     "fashion, the performing arts, hospitality and diplomacy."},
    {"Leo", "Scorpio",
     "When a Lion and a Scorpion share a project, you have two of the most determined signs in the "
     "zodiac pushing in the same direction, or in opposite ones. The Leo leads from the front with "
     "charisma and enthusiasm; the Scorpio works behind the scenes, investigates, plans and "
     "controls the money. Power struggles are the main hazard, as neither of you yields easily, "
     "and the Scorpio's secrecy can make the open-hearted Leo suspicious. Agree who owns which "
     "decision and you form a formidable team in entertainment, law, politics and corporate "
     "management."},
    {"Leo", "Sagittarius",
     "Fire meets fire here, and the energy in the room is hard to miss. The Leo and the "
     "Sagittarian are both outgoing, restless and hungry for adventure, so they rarely bore each "
     "other and can win over any audience. Neither keeps a careful eye on money, and the Archer's "
     "habit of moving on before a job is finished can annoy a Lion who insists on completing what "
     "was promised. With a steady administrator beside them, the pair thrives in tourism, sport, "
     "sales, broadcasting and event promotion."},
    {"Leo", "Capricorn",
     "The Goat respects results and the Lion wants applause, and in a good partnership you can "
     "give each other both. The Capricorn brings the plan, the budget and the patience to climb "
     "step by step; the Leo brings the flair, the originality and the energy to sell what the Goat "
     "has built. Clashes arise over style, since the Capricorn finds the Leo extravagant and the "
     "Leo finds the Capricorn dull and stingy. Respect that each of you guards a different side of "
     "the business and you will do well in management, hotel chains, construction and luxury "
     "retail."},
    {"Leo", "Aquarius",
     "Opposite signs, the Lion and the Water Bearer share a surplus of energy, conviction and "
     "fresh ideas, and sparks fly both ways. You can brainstorm for hours and both of you refuse "
     "to give up once committed. The Leo wants personal recognition while the Aquarian cares more "
     "for the cause than for credit, and the Leo's love of hierarchy chafes against the Aquarius's "
     "taste for equality. The Aquarian's planning balances the Lion's loose finances. Media, "
     "technology start-ups, advertising and campaigning organisations give the two of you room to "
     "shine."},
    {"Leo", "Pisces",
     "The Leo is bold and the Piscean is dreamy, yet both of you have rich imaginations and a warm "
     "heart for the people you serve. The Lion can give the Fish the confidence and push it lacks, "
     "and the Fish can give the Lion a deeper sense of what an audience feels. Problems arise when "
     "the Pisces drifts off task and the Leo takes over completely, or when neither of you watches "
     "the money. Keep a shared calendar and outside help for the accounts, and choose creative "
     "fields such as film, music, design or children's entertainment."},
    {"Virgo", "Virgo",
     "Two Virgos working side by side produce immaculate, well-checked work and very few mistakes. "
     "They share logic, shrewdness, an eye for detail and a sound grasp of figures, so reports and "
     "accounts come out right the first time. Yet neither is a natural initiator, and fresh ideas "
     "are scarce when both prefer refining to inventing; each may also pick at the other's "
     "methods. A clear brief from outside and a habit of praise keep the pair productive in "
     "accounting, editing, laboratory science, data analysis and compliance."},
    {"Virgo", "Libra",
     "The Virgo thinks in facts and the Libran thinks in impressions, and you each have something "
     "the other lacks. The Libra charms clients, smooths disputes and comes up with elegant ideas; "
     "the Virgo checks the numbers and reasons through each step. Neither of you is strongly "
     "driven, so projects may stall while the Libra weighs options and the Virgo perfects the "
     "details. Set firm deadlines together. Your combination works nicely in graphic design, legal "
     "aid, human resources and the running of a small gallery or boutique."},
    {"Virgo", "Scorpio",
     "Few pairs are as analytically sharp as this one. The Virgo sifts details with cool logic and "
     "the Scorpio digs beneath the surface with intense curiosity and strong instincts, so between "
     "you nothing escapes notice. The Scorpion supplies the determination and long-range planning; "
     "the Virgo adds meticulous consistency. The danger is that you both become critical and "
     "guarded, and a working relationship without warmth can wear down. Make time for plain "
     "friendliness, and you will excel in forensic accounting, investigative journalism, medicine, "
     "research and auditing."},
    {"Virgo", "Sagittarius",
     "Method meets adventure in this pairing, and you will have to work at it. The Sagittarian is "
     "sociable, lively and happy to improvise, while the Virgo wants order, logic and exact "
     "figures. The Archer's uneven performance and loose spending worry the Virgo, and the Virgo's "
     "fault-finding bores the Sagittarius. Yet you can cover each other well: the Archer wins over "
     "customers and the Virgo makes sure the orders are correct. Teaching, publishing, travel "
     "writing and customer service are fields where the two of you find common ground."},
    {"Virgo", "Capricorn",
     "Two earth signs make for a disciplined and businesslike office. You both respect hard facts, "
     "keep your performance steady and treat money with care, so trust grows quickly between you. "
     "The Capricorn supplies ambition, long-term planning and the will to climb; the Virgo "
     "supplies precise analysis and an eye for the flaw in any scheme. What you may lack is "
     "imagination and warmth towards others, so invite creative colleagues in. Banking, "
     "accounting, engineering, administration and logistics are natural homes for this dependable "
     "duo."},
    {"Virgo", "Aquarius",
     "The Aquarian is a fountain of unusual ideas and the Virgo is the one who asks whether they "
     "will actually work. You both value reason over sentiment, which helps, but your rhythms "
     "differ: the Water Bearer runs at high energy and jumps between grand projects, while the "
     "Virgo prefers a slow, careful pace. The Aquarius may find the Virgo nitpicking, and the "
     "Virgo may find the Aquarius impractical. When you combine vision with scrutiny, you can do "
     "excellent work in software, science, engineering and research institutes."},
    {"Virgo", "Pisces",
     "Opposites on the zodiac wheel, the Virgo and the Piscean fill each other's gaps neatly. The "
     "Fish has imagination, intuition and a gift for making people feel welcome; the Virgo has "
     "logic, order and a good head for numbers. Still, neither of you is very determined, so work "
     "drifts unless someone sets a timetable, and the Virgo's criticism can wound the sensitive "
     "Pisces. Be patient with each other's styles and you will do well in healthcare, social work, "
     "the editing of creative manuscripts and the running of an art supply shop."},
    {"Libra", "Libra",
     "Two Librans make the most pleasant office imaginable, full of courtesy, good taste and "
     "clever ideas. Clients adore you. The snag is that nobody wants to be the one who decides, "
     "and both of you would rather keep the peace than chase a late payment or draw up a plan. Low "
     "motivation on both sides means that projects can float for months. Share out decisions by "
     "rota and hire help for the books, and you will thrive in design, fashion, the arts, "
     "diplomacy and mediation."},
    {"Libra", "Scorpio",
     "The Libra wants harmony and the Scorpio wants results, and you approach the same task in "
     "very different ways. The Scorpion is relentless, intense and highly organised, with an "
     "instinct for hidden motives; the Libran is diplomatic, inventive and liked by everyone. The "
     "Libra can soften the Scorpio's abrasive manner with clients, and the Scorpio can supply the "
     "drive and planning the Libra lacks. Friction comes when the Scorpio finds the Libra "
     "indecisive and the Libra finds the Scorpio controlling. Law, negotiation, consultancy and "
     "the art business suit you."},
    {"Libra", "Sagittarius",
     "Both of you are sociable and both of you enjoy ideas more than routine, so you get on "
     "famously from the first day. The Sagittarian adds boundless energy and a love of travel; the "
     "Libran adds taste, tact and a knack for bringing opposing sides together. What the pair of "
     "you lacks is discipline: budgets, plans and follow-through tend to slip between your "
     "fingers. Partner with a steady organiser and you will shine in tourism, hospitality, public "
     "relations, publishing and international exchange programmes."},
    {"Libra", "Capricorn",
     "The Capricorn climbs and the Libran glides, and you may puzzle each other at first. The Goat "
     "works patiently, watches every expense and keeps to the plan; the Libra relies on charm, "
     "creativity and a gift for smoothing relationships. Irritation grows if the Capricorn sees "
     "the Libra as frivolous or the Libra sees the Capricorn as cold and rigid. In truth you need "
     "each other, because the Goat lacks warmth and fresh ideas while the Libra lacks structure. "
     "Together you can run a successful law practice, an architecture firm or a luxury brand."},
    {"Libra", "Aquarius",
     "Two air signs, the Libran and the Aquarian share a love of ideas, fairness and good company. "
     "Conversations between them flow easily and often spark original proposals. The Aquarius has "
     "the determination, energy and planning to carry a project through, which steadies the "
     "wavering Libra, while the Libra lends tact to the Water Bearer's sometimes abrupt "
     "independence. Neither is especially shrewd, so contracts deserve a second reading. Social "
     "causes, design, media, human rights work and non-profit management are ideal for this "
     "pairing."},
    {"Libra", "Pisces",
     "Gentle, creative and easy to like, the two of you create a soft and friendly atmosphere "
     "wherever you work. The Libran brings balance and sound aesthetic judgement, the Piscean "
     "brings intuition and a vivid imagination. Yet your shared weaknesses add up: neither of you "
     "is strongly motivated, determined or good with money, and neither enjoys making plans. "
     "Without a firm manager, deadlines will slide. Choose fields where creativity matters more "
     "than structure, such as illustration, music, interior decoration, counselling and the "
     "gallery trade."},
    {"Scorpio", "Scorpio",
     "When two Scorpios team up, the intensity can be felt down the corridor. You both have "
     "powerful instincts, sharp logic, iron determination and an appetite for getting to the "
     "bottom of things, so your joint work is thorough and strategic. The risk lies in trust: each "
     "of you keeps secrets, each of you wants control, and a betrayal, real or imagined, is never "
     "forgotten. Agree openly on who leads what. Detective work, surgery, intelligence, financial "
     "analysis and high-stakes negotiation suit the two of you."},
    {"Scorpio", "Sagittarius",
     "The Scorpio digs deep while the Sagittarian roams wide, so you rarely approach a problem "
     "from the same angle. The Archer is cheerful, outspoken and popular with clients, full of "
     "energy but short on consistency; the Scorpion is secretive, strategic and tenacious. You can "
     "bring each other useful balance, with the Sagittarius opening doors and the Scorpio closing "
     "the deal. Conflict flares when the Archer's bluntness meets the Scorpio's sensitivity to "
     "criticism. Sales, field research, travel journalism and consulting suit you."},
    {"Scorpio", "Capricorn",
     "This is one of the most ambitious pairings in any workplace. The Scorpio and the Capricorn "
     "both think strategically, handle money shrewdly and refuse to give up, and they recognise "
     "each other's seriousness at once. The Goat supplies structure and patience; the Scorpion "
     "adds deep instincts and probing curiosity. Neither is much given to small talk or novel "
     "ideas, and both want control, so a clear division of authority is vital. Finance, law, "
     "corporate management, mining and government administration reward this powerful alliance."},
    {"Scorpio", "Aquarius",
     "Both of you are stubborn, determined and sure of your own views, which makes this a pairing "
     "of great strength and occasional deadlock. The Aquarian produces inventive ideas at high "
     "speed and thinks about the wider good; the Scorpio examines every angle, trusts gut feeling "
     "and keeps tight control of resources. The Water Bearer's openness can clash with the "
     "Scorpion's secrecy. Respect each other's independence and you can accomplish remarkable "
     "things in scientific research, technology, psychology and strategic consulting."},
    {"Scorpio", "Pisces",
     "Two water signs with deep intuition, the two of you often understand a situation before the "
     "facts arrive. The Scorpio is the strong partner here, supplying determination, planning and "
     "financial control, while the Piscean offers kindness, imagination and a talent for putting "
     "people at ease. The Fish may feel dominated, and the Scorpion may grow impatient with the "
     "Pisces's drifting attention. If you use your shared instincts well, you will do excellent "
     "work in psychology, medicine, the arts, charity management and spiritual care."},
    {"Sagittarius", "Sagittarius",
     "Two Sagittarians together generate enormous energy, laughter and a steady stream of "
     "contacts. You both love freedom, travel and people, and you rarely argue for long. The "
     "downside is that neither of you is careful with money, consistent in output or keen on "
     "detailed plans, and you may both chase the next exciting opportunity before the last one is "
     "complete. Find a grounded manager to keep score. Travel, sport, outdoor education, "
     "broadcasting and international sales will let the two Archers thrive."},
    {"Sagittarius", "Capricorn",
     "The Sagittarian wants freedom and the Capricorn wants structure, so you work in opposite "
     "styles. The Goat is patient, disciplined and excellent with money and planning; the Archer "
     "is lively, friendly and brings in new contacts with ease. The Capricorn may judge the "
     "Sagittarius careless with cash and commitments, and the Sagittarius may find the Capricorn "
     "rigid and dour. If you accept each other's roles, the Archer can open markets that the Goat "
     "then manages with care, a fine arrangement for import and export, publishing and higher "
     "education."},
    {"Sagittarius", "Aquarius",
     "Few pairings have this much energy. As a Sagittarian and an Aquarian, you both love freedom, "
     "new experiences and big ideas, and you can talk about the future for hours. The Aquarius "
     "adds determination and careful planning, which keeps the Archer's wandering enthusiasm on "
     "course, while the Sagittarius brings easy charm and a wide circle of contacts. Neither of "
     "you is especially shrewd in negotiations, so read the fine print twice. Travel technology, "
     "non-profit campaigns, broadcasting, education abroad and exploration suit your free "
     "spirits."},
    {"Sagittarius", "Pisces",
     "The Sagittarian and the Piscean are both kind-hearted, sociable and easy to work with, and "
     "the office mood stays friendly when they share it. The Archer is outgoing and energetic, "
     "always looking for the next horizon; the Fish is quiet, intuitive and richly imaginative. "
     "Their weakness is a shared lack of discipline: neither tracks money well or sticks to a "
     "schedule, and the Sagittarius's bluntness may hurt the gentle Pisces. With a steady "
     "organiser alongside, they suit teaching, aid work, travel writing, music and the arts."},
    {"Capricorn", "Capricorn",
     "Two Capricorns form an efficient, serious and highly reliable partnership. You share "
     "long-term goals, a talent for planning and a canny approach to money, so you can build "
     "something that lasts. But your office may lack warmth and creativity, and since neither of "
     "you is lively by nature, morale can sink during a long slog. Bring in people with fresh "
     "ideas and make a point of celebrating milestones. Banking, government, construction, "
     "management consultancy and property development are where two Goats do best."},
    {"Capricorn", "Aquarius",
     "The Aquarian may have a very haphazard way of reaching conclusions, leaping from idea to "
     "idea, which unsettles the orderly Capricorn. Yet both are determined and good planners. The "
     "Goat offers patience and sound finances; the Water Bearer adds invention and energy. "
     "Science, engineering and social reform suit them."},
    {"Capricorn", "Pisces",
     "The Capricorn is grounded and the Piscean floats, yet you can be surprisingly good for each "
     "other. The Goat provides order, ambition and a firm grip on the budget; the Fish provides "
     "imagination, intuition and kindness that draws people in. Your difficulties come from pace "
     "and mood: the Capricorn wants steady output, while the Pisces works in bursts of inspiration "
     "with long lulls between. Accept that difference and you can succeed in arts management, "
     "healthcare administration, architecture and charitable foundations."},
    {"Aquarius", "Aquarius",
     "Two Aquarians together can change the way a whole company thinks. You are both inventive, "
     "energetic, determined and good at planning, and you share an ideal of progress for everyone. "
     "Meetings can become debates, though, as each of you holds firm opinions, and neither of you "
     "is very shrewd when dealing with hard-nosed partners. Keep a shared vision in writing and "
     "you will do remarkable work in technology, science, social reform, aviation and any kind of "
     "start-up."},
    {"Aquarius", "Pisces",
     "The Aquarian and the Piscean are both highly original, so you can dream up wonderful "
     "concepts together. The difference is in follow-through: the Water Bearer has the energy, "
     "determination and planning to turn visions into projects, while the Fish relies on intuition "
     "and often loses momentum. The Aquarius may seem detached to the sensitive Pisces, who in "
     "turn seems vague to the Aquarius. Give each other patience and you will do well in the arts, "
     "film, humanitarian work, alternative medicine and music technology."},
    {"Pisces", "Pisces",
     "Both of you are very creative by nature. Two Pisceans share a rich imagination, strong "
     "intuition and a gentle way with people, so the atmosphere is kind and inspiring. What you "
     "lack is drive: neither of you is organised, consistent or careful with money, and deadlines "
     "can float away. Find a practical manager to hold the schedule and the purse, then pick art, "
     "music, poetry, photography or healing."},
}};

} // namespace ReadingTables
